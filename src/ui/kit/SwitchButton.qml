import QtQuick
import QtQuick.Templates as T
import Quovara

// An on and off switch with its label on the left. `text` is also its accessible name.
T.Switch {
    id: root

    // The label's padding already holds the indicator's room.
    implicitWidth: Math.max(Theme.touchSize, implicitContentWidth)
    implicitHeight: Theme.touchSize
    spacing: 24
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : 0.4
    Accessible.name: text

    indicator: Rectangle {
        x: root.width - width
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: 120
        implicitHeight: 64
        radius: height / 2
        color: root.checked ? Theme.primary : Theme.line
        border { width: root.visualFocus ? 4 : 0; color: Theme.pink }
        Behavior on color { ColorAnimation { duration: Theme.quick } }

        Rectangle {
            x: root.checked ? parent.width - width - 8 : 8
            anchors.verticalCenter: parent.verticalCenter
            width: 48
            height: 48
            radius: 24
            color: Theme.surface
            Behavior on x { Ease {} }
        }
    }
    contentItem: BodyText {
        rightPadding: root.indicator.width + root.spacing
        verticalAlignment: Text.AlignVCenter
        text: root.text
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
