import QtQuick
import Quovara

// A chip with its name beneath it and room for an alert badge. All of it can be tapped.
BaseButton {
    id: root
    property string glyph
    property int size: 96
    property bool alert
    property real pulse  // from 0 to 1
    property alias alertName: badge.objectName

    implicitWidth: size + 32
    implicitHeight: size + 32
    fill: Theme.chip
    ink: Theme.surface
    background: null

    Rectangle {
        id: disc
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.size
        height: root.size
        radius: root.size / 2
        color: root.hovered ? Theme.primary : root.fill
        border.width: root.visualFocus ? 6 : 2
        border.color: root.visualFocus ? Theme.pink : Qt.alpha(Theme.surface, 0.35)
        Behavior on color { ColorAnimation { duration: Theme.quick } }

        Icon { anchors.centerIn: parent; name: root.glyph; color: root.ink; size: Math.round(root.size * 0.5) }
    }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: label.width + 24
        height: 36
        radius: height / 2
        color: Qt.alpha(Theme.ink, 0.85)

        CaptionText {
            id: label
            anchors.centerIn: parent
            color: Theme.surface
            font { pixelSize: 22; weight: Font.DemiBold }
            text: root.text
        }
    }
    Badge {
        id: badge
        anchors { top: disc.top; right: disc.right }
        visible: root.alert
        scale: visible ? 1.1 + 0.3 * root.pulse : 1
        border { width: 3; color: Theme.surface }
    }
}
