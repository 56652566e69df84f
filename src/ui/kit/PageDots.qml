pragma ComponentBehavior: Bound
import QtQuick
import Quovara

Row {
    id: root
    property int count
    property int current
    property color color: Theme.primary

    spacing: 8

    Repeater {
        model: root.count

        Rectangle {
            required property int index

            width: index === root.current ? 48 : 16
            height: 16
            radius: height / 2
            color: index === root.current ? root.color : Qt.alpha(root.color, 0.25)
            Behavior on width { Ease {} }
        }
    }
}
