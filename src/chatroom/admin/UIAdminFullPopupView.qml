import QtQuick
import Quovara

MessageDialog {
    required property UIAdminFullPopup popup

    picture: "Images/Spots/Star"
    title: popup.adminType === 2 ? "Moderator places are full" : "Co-creator places are full"
    message: popup.adminType === 2
        ? "This fandom already has 7 moderators. Remove one on the info board before inviting another."
        : "This fandom already has 4 co-creators. Remove one on the info board before inviting another."
    onAccepted: popup.ExitPopup()
}
