import QtQuick
import Quovara

MessageDialog {
    required property UIPushPopup popup

    picture: "Images/Spots/Bell"
    title: "Never miss a party"
    message: "May we tell you when your star's party starts or a friend writes?"
    okText: "Sure"
    cancelText: "Remind me later"
    onAccepted: popup.OnClick_Sure()
    onRejected: popup.OnClick_RemindMeLater()
}
