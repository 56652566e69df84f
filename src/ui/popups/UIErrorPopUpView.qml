import QtQuick
import Quovara

MessageDialog {
    id: root
    required property UIErrorPopup popup
    readonly property int serial: popup.serial

    picture: "Images/Spots/Error"
    title: "Something went wrong"
    message: popup.ErrorDesc
    messageName: "ErrorDesc"
    onAccepted: popup.OnClick_OkBtn()
}
