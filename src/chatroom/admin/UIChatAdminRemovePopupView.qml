import QtQuick
import Quovara

MessageDialog {
    required property UIChatAdminRemovePopup popup

    picture: "Images/Spots/Exit"
    message: popup.descText
    cancelText: "Cancel"
    okText: "Remove"
    onAccepted: popup.OnClick_Confirm()
    onRejected: popup.OnClick_Cancel()
}
