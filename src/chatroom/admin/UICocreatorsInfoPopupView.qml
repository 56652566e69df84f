import QtQuick
import Quovara

MessageDialog {
    required property UIPopupBase popup

    picture: "Images/Spots/Star"
    title: "Co-creators"
    message: "Co-creators open chat parties for the fandom, post on the notice board, write its About and Rules, and name moderators inside a chat party.\nA fandom has up to 4 co-creators, chosen by its ambassador from their friends."
    onAccepted: popup.ExitPopup()
}
