import QtQuick
import Quovara

// The pill that a Pin keeps over a user or an NPC.
Rectangle {
    id: root
    property alias text: label.text
    property real padding: 30

    objectName: "backgroundImage"
    width: label.width + padding
    height: 46
    radius: height / 2
    color: Qt.alpha(Theme.ink, 0.85)  // darker than a chip, since it passes in front of signs

    CaptionText {
        id: label
        objectName: "userNameText"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, 420)
        maximumLineCount: 1
        color: Theme.surface
        font.weight: Font.DemiBold
    }
}
