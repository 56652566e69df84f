import QtQuick
import Quovara

MessageDialog {
    required property UIChatMuteNoticePopup popup

    picture: "Images/Spots/Bell"
    title: "You have been muted"
    message: "An administrator of this Chat Party has muted you. Your messages will not be sent for now."
    onAccepted: popup.ExitPopup()
}
