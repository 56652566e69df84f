import QtQuick
import Quovara

// A dot, or with a text a small pill.
Rectangle {
    id: root
    property alias text: label.text
    property alias ink: label.color

    implicitWidth: text === "" ? implicitHeight : label.implicitWidth + 32
    implicitHeight: text === "" ? 28 : 48
    radius: height / 2
    color: text === "" ? Theme.pink : Theme.gold

    CaptionText { id: label; anchors.centerIn: parent; color: Theme.ink; font.weight: Font.DemiBold }
}
