import QtQuick
import QtQuick.Layouts
import Quovara

MessageDialog {
    id: root
    required property UIResultAreInPopup popup

    picture: "Images/Spots/Star"
    title: "The results are in!"
    message: popup.descText
    messageName: "descText"
    okText: "Close"
    onAccepted: popup.OnClick_Close()

    CaptionText {
        objectName: "nextText"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.popup.nextText
    }
    SecondaryButton {
        objectName: "attendButton"
        Layout.alignment: Qt.AlignHCenter
        glyph: "event_available"
        text: "Attend"
        onClicked: root.popup.OnClick_Attend()
    }
}
