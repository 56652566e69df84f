import QtQuick
import QtQuick.Templates as T
import Quovara

// What every button shares: it sinks when pressed and shows hover and focus. `text` is also its accessible name.
T.Button {
    id: root
    property color fill: "transparent"
    property color ink: Theme.ink
    property real radius: height / 2

    implicitWidth: Math.max(Theme.touchSize, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touchSize, implicitContentHeight + topPadding + bottomPadding)
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : 0.4
    scale: down ? 0.96 : 1
    Behavior on scale { Ease {} }
    Accessible.name: text

    // Opaque inside its outline, as rows of long lists are made of these.
    background: Plate {
        radius: root.radius
        color: root.hovered && root.enabled ? Qt.tint(root.fill, Qt.alpha(root.ink, 0.1)) : root.fill

        Rectangle {
            anchors { fill: parent; margins: -8 }
            visible: root.visualFocus
            radius: root.radius + 8
            color: "transparent"
            border { width: 4; color: Theme.pink }
        }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
