import QtQuick
import Quovara

// The avatar of a profile on a lit podium before a gradient. Dragging turns it.
Rectangle {
    id: root
    signal dragged(real dx, real dy)

    radius: Theme.radius
    clip: true
    gradient: Gradient {
        GradientStop { position: 0; color: "#A98DF7" }
        GradientStop { position: 0.6; color: "#EBB4F0" }
        GradientStop { position: 1; color: "#FFD3C4" }
    }

    World {
        preview: true
        anchors.fill: parent

        Podium { scale: Qt.vector3d(0.9, 0.9, 0.9) }
    }
    DragArea {
        objectName: "touchPanel"
        anchors.fill: parent
        Accessible.name: "Drag to turn the avatar"
        onDragged: (dx, dy) => root.dragged(dx, dy)
    }
}
