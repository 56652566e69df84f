import QtQuick
import Quovara

MessageDialog {
    required property UIChatBanUserPopup popup

    picture: "Images/Spots/Exit"
    message: popup.BanDesc
    onAccepted: popup.ExitPopup()
}
