import QtQuick
import Quovara

MessageDialog {
    required property UIPopupBase popup

    picture: "Images/Spots/Muted"
    title: "Blocked words"
    message: "Words you block turn into asterisks in every chat you read: the lobby, party rooms, chat parties and messages.\nOthers still see what was written, and capitals count: \"Spoiler\" and \"spoiler\" are two words."
    onAccepted: popup.ExitPopup()
}
