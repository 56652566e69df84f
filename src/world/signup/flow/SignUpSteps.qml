pragma ComponentBehavior: Bound
import QtQuick
import Quovara

// Where the newcomer is on the road, along the top edge.
Rectangle {
    id: root
    property int current

    objectName: "signUpSteps"
    anchors.horizontalCenter: parent.horizontalCenter
    y: 32
    width: row.width + 24
    height: 80
    radius: height / 2
    color: Theme.surface

    Row {
        id: row
        anchors.centerIn: parent

        Repeater {
            model: [["Birthday", "cake"], ["Star", "star"], ["Look", "checkroom"], ["Name", "badge"]]

            Rectangle {
                id: step
                required property int index
                required property var modelData
                readonly property bool here: index === root.current
                readonly property bool done: index < root.current

                width: label.width + 48
                height: 56
                radius: height / 2
                color: here ? Theme.primary : "transparent"

                Row {
                    id: label
                    anchors.centerIn: parent
                    spacing: 8

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        size: 32
                        name: step.done ? "check_circle" : step.modelData[1]
                        color: step.done ? Theme.mint : title.color
                    }
                    CaptionText {
                        id: title
                        text: step.modelData[0]
                        color: step.here ? Theme.surface : step.done ? Theme.ink : Theme.muted
                        font.weight: Font.DemiBold
                    }
                }
            }
        }
    }
}
