import QtQuick
import Quovara

MessageDialog {
    required property UIChatCheckExitPopup popup

    picture: "Images/Spots/Exit"
    message: popup.Desc
    okText: "Leave"
    cancelText: "Stay"
    onAccepted: popup.OnClick_OK()
    onRejected: popup.OnClick_Close()
}
