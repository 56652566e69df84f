import QtQuick
import Quovara

MultiPointTouchArea {
    id: root
    required property Joystick panel
    readonly property real reach: 88

    function offset(point: TouchPoint): point {
        return Qt.point((point.x - width / 2) / reach, (point.y - height / 2) / reach)
    }

    objectName: "Joystick"
    width: 320
    height: 320
    opacity: panel.imageAlpha
    Accessible.role: Accessible.Dial
    Accessible.name: "Walk"
    // The mouse's point is declared: Qt leaks the one it makes for a mouse press.
    touchPoints: [TouchPoint {}]
    onPressed: points => points.forEach(point => panel.OnPointerDown(point.pointId, offset(point)))
    onUpdated: points => points.forEach(point => panel.OnPointerMove(point.pointId, offset(point)))
    onReleased: points => points.forEach(point => panel.OnPointerUp(point.pointId))
    onCanceled: points => points.forEach(point => panel.OnPointerUp(point.pointId))

    Behavior on opacity { Ease {} }

    Rectangle {
        objectName: "joystickBackgroundImage"
        anchors.centerIn: parent
        width: 256
        height: 256
        radius: 128
        color: Theme.chip
        border { width: 4; color: Qt.alpha(Theme.surface, 0.6) }

        Icon { anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; margins: 8 } name: "expand_less"; color: Theme.surface }
        Icon { anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; margins: 8 } name: "expand_more"; color: Theme.surface }
        Icon { anchors { left: parent.left; verticalCenter: parent.verticalCenter; margins: 8 } name: "chevron_left"; color: Theme.surface }
        Icon { anchors { right: parent.right; verticalCenter: parent.verticalCenter; margins: 8 } name: "chevron_right"; color: Theme.surface }
    }
    Rectangle {
        objectName: "joystickHandleImage"
        x: (root.width - width) / 2 + root.panel.direction.x * root.reach
        y: (root.height - height) / 2 - root.panel.direction.y * root.reach
        width: 112
        height: 112
        radius: 56
        color: Theme.surface

        Icon { anchors.centerIn: parent; name: "directions_walk"; size: 56; color: Theme.primary }
    }
}
