import QtQuick
import Quovara

Rectangle {
    radius: Theme.radius
    color: Theme.surface

    BorderImage {
        z: -1
        anchors { fill: parent; margins: -52; topMargin: -36; bottomMargin: -68 }
        border { left: 96; right: 96; top: 96; bottom: 96 }
        source: "shadow.svg"
    }
}
