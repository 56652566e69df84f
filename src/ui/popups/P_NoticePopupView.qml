import QtQuick
import Quovara

MessageDialog {
    required property UIPopupBase popup

    picture: "Images/Spots/Star"
    title: "For the fandom's hosts"
    message: "Only this star's ambassador, co-creators and moderators can do that."
    onAccepted: popup.ExitPopup()
}
