import QtQuick

// Reports how far the pointer has moved since the last report, once a press has become a drag.
MouseArea {
    property point last
    property bool dragging

    signal dragged(real dx, real dy)

    cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
    onPressed: mouse => {
        last = Qt.point(mouse.x, mouse.y)
        dragging = false
    }
    onPositionChanged: mouse => {
        dragging = dragging || Math.hypot(mouse.x - last.x, mouse.y - last.y) > 10
        if (!dragging) return
        dragged(mouse.x - last.x, mouse.y - last.y)
        last = Qt.point(mouse.x, mouse.y)
    }
}
