import QtQuick
import Quovara

MessageDialog {
    required property P_UINoticePopup popup

    picture: "Images/Spots/Tip"
    message: popup.desc
    markup: popup.markup
    cancelText: popup.canCancel ? "Cancel" : ""
    onAccepted: popup.OnClick_OK()
    onRejected: popup.OnClick_Exit()
}
