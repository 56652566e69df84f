import QtQuick
import Quovara

MessageDialog {
    required property UIChatNoticeRemovePopup popup

    picture: "Images/Spots/Tip"
    message: popup.DescText
    okText: "Delete"
    cancelText: "Cancel"
    onAccepted: popup.OnClick_Confirm()
    onRejected: popup.OnClick_Cancel()
}
