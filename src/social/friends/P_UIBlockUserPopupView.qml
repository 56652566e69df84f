import QtQuick
import Quovara

MessageDialog {
    id: root
    required property P_UIBlockUserPopup popup

    title: root.popup.titleText
    titleName: "titleText"
    message: "They won't be able to ask you to be friends, and you won't see each other in your lists."
    okText: "Block"
    cancelText: "Cancel"
    onAccepted: root.popup.OnClic_OK()
    onRejected: root.popup.OnClic_Cancel()
}
