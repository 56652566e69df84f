import QtQuick
import Quovara

MessageDialog {
    id: root
    required property UICreateRoomConfirmPopup popup

    picture: "Images/Spots/Star"
    title: root.popup.roomName
    message: "Open this Chat Party now? Fans of your star can walk in from the party room."
    okText: "Open"
    cancelText: "Cancel"
    onAccepted: root.popup.OnClick_OK()
    onRejected: root.popup.OnClick_Cancel()
}
