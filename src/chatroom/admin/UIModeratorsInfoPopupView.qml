import QtQuick
import Quovara

MessageDialog {
    required property UIPopupBase popup

    picture: "Images/Spots/Star"
    title: "Moderators"
    message: "Moderators keep chat parties friendly: they mute and remove members, tidy messages and post on the notice board.\nA fandom has up to 7 moderators, chosen by its ambassador from their friends."
    onAccepted: popup.ExitPopup()
}
