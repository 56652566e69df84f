import QtQuick
import Quovara

// Fills the canvas, under the HUD's other controls.
MultiPointTouchArea {
    id: root
    required property TouchPanel panel

    objectName: "touchPanel"
    anchors.fill: parent
    Accessible.role: Accessible.Canvas
    Accessible.name: "Look around"
    // The mouse's point is declared: Qt leaks the one it makes for a mouse press.
    touchPoints: [TouchPoint {}]
    onPressed: points => points.forEach(point => panel.OnPointerDown(point.pointId, Qt.point(point.x, point.y)))
    onUpdated: points => points.forEach(point => panel.OnPointerMove(point.pointId, Qt.point(point.x, point.y)))
    onReleased: points => points.forEach(point => panel.OnPointerUp(point.pointId))
    onCanceled: points => points.forEach(point => panel.OnPointerLost(point.pointId))

    WheelHandler {
        acceptedDevices: PointerDevice.AllDevices
        onWheel: event => root.panel.OnWheel(event.angleDelta.y / 120)
    }
}
