import QtQuick
import Quovara

MessageDialog {
    required property P_UINoticeWithTitlePopup popup

    title: popup.TitleText
    message: popup.DescText
    messageName: "DescText"
    lineSpacing: popup.lineSpacing
    okText: popup.OKBtnText
    cancelText: popup.canCancel ? "Cancel" : ""
    onAccepted: popup.OnClick_OK()
    onRejected: popup.OnClick_Exit()
}
