import QtQuick
import Quovara

MessageDialog {
    id: root
    required property UIPrivateChatDeletePopup popup

    title: "Delete this conversation?"
    message: "Its messages go from your list. Your friend keeps them."
    okText: "Delete"
    cancelText: "Cancel"
    onAccepted: root.popup.OnClic_OK()
    onRejected: root.popup.OnClic_Cancel()
}
