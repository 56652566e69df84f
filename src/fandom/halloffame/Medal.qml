import QtQuick
import Quovara

// The medal of first, second or third place.
Rectangle {
    id: root
    property int place: 1

    width: 80
    height: 80
    radius: 40
    visible: place >= 1 && place <= 3
    color: ["#FFC53D", "#C9D1E3", "#E0975F"][Math.max(0, Math.min(2, place - 1))]
    border { width: 6; color: Qt.darker(color, 1.15) }
    TitleText { anchors.centerIn: parent; text: root.place; color: Theme.ink; font.pixelSize: 40 }
}
