import QtQuick
import Quovara

// A reminded party is open, or due to be opened by its creator.
MessageDialog {
    id: root
    required property UIReminderNotiPopup popup

    picture: "Images/Spots/Bell"
    title: "It's party time!"
    message: root.popup.descText
    messageName: "descText"
    okText: "Enter"
    cancelText: "Skip"
    onAccepted: root.popup.OnClick_Enter()
    onRejected: root.popup.OnClick_Skip()
}
