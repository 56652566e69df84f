import QtQuick
import Quovara

MessageDialog {
    required property UIPopupBase popup

    picture: "Images/Spots/Star"
    title: "Coming soon"
    message: "We are still getting this one ready for you."
    onAccepted: popup.ExitPopup()
}
