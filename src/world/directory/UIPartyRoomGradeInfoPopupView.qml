import QtQuick
import Quovara

MessageDialog {
    required property UIPopupBase popup

    picture: "Images/Spots/Star"
    title: "Party room grades"
    message: "A room's grade grows with its fandom.\nRookie: from the first member\nRising: from 10 members\nStar: from 100 members\nLegend: from 1,000 members"
    onAccepted: popup.ExitPopup()
}
