pragma ComponentBehavior: Bound
import QtQuick
import Quovara

Row {
    id: root
    property real phase

    spacing: 16
    Accessible.role: Accessible.Indicator
    Accessible.name: "Loading"
    NumberAnimation on phase { running: root.visible; from: 0; to: 2 * Math.PI; duration: 900; loops: Animation.Infinite }

    Repeater {
        model: [Theme.primary, Theme.pink, Theme.gold]

        Rectangle {
            required property int index
            required property color modelData

            width: 28
            height: width
            radius: width / 2
            color: modelData
            scale: 0.85 + 0.3 * Math.sin(root.phase - index)
        }
    }
}
