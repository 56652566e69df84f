import QtQuick
import Quovara

MessageDialog {
    required property UIUltimateStarConfirmPopup popup

    picture: "Images/Spots/Star"
    titleName: "starName"
    title: popup.starName
    message: "will be your ultimate star.\nNext, you'll make your avatar."
    okText: "Confirm"
    cancelText: "Go back"
    onAccepted: popup.OnClick_Confirm()
    onRejected: popup.ExitPopup()
}
