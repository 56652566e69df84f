import QtQuick
import Quovara

MessageDialog {
    id: root
    required property UIUnfriendUserPopup popup

    title: root.popup.titleText
    titleName: "titleText"
    message: root.popup.descText
    messageName: "descText"
    okText: "Unfriend"
    cancelText: "Cancel"
    onAccepted: root.popup.OnClick_Confirm()
    onRejected: root.popup.OnClick_Cancel()
}
