import QtQuick
import Quovara

MessageDialog {
    required property UIChatNoticeEditPopup popup

    picture: "Images/Spots/Tip"
    title: popup.type === 1 ? "Save changes?" : popup.type === 0 ? "Discard changes?" : ""
    message: popup.type === 1 ? "Everyone in the fandom will see the new text." : popup.type === 0 ? "What you typed will be lost." : ""
    okText: popup.type === 1 ? "Save" : "Discard"
    cancelText: "Keep editing"
    onAccepted: popup.OnClick_Confirm()
    onRejected: popup.OnClick_Exit()
}
