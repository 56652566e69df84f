import QtQuick
import Quovara

MessageDialog {
    required property UIExitCheckPopup popup

    picture: "Images/Spots/Exit"
    title: "Leave this screen?"
    okText: "Leave"
    cancelText: "Stay"
    onAccepted: popup.OnClick_OK()
    onRejected: popup.OnClick_Cancel()
}
