import QtQuick
import Quovara

Rectangle {
    id: root
    required property SpeechBubble panel
    readonly property real preferredHeight: label.implicitHeight

    width: 60
    radius: 2
    color: Theme.surface

    BodyText {
        id: label
        objectName: "speechText"
        anchors.centerIn: parent
        width: 480
        scale: 0.12
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.panel.speechText
    }
}
