import QtQuick
import Quovara

MessageDialog {
    id: root
    required property UIEvnetStarConfirmPopup popup

    picture: "Images/Spots/Star"
    title: popup.starName
    titleName: "starName"
    message: popup.errorText !== "" ? popup.errorText : "Support this star during the whole event? Your choice can't be changed later."
    messageName: "descText"
    cancelText: "Back"
    okText: "Confirm"
    onAccepted: popup.OnClick_Confirm()
    onRejected: popup.ExitPopup()
}
