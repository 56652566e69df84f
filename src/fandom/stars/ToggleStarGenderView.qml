import QtQuick
import Quovara

BaseButton {
    id: root
    required property ToggleStarGender panel

    implicitWidth: 352
    fill: Theme.ink
    text: "Switch between male and female stars"
    onClicked: panel.Tapped()

    Rectangle {
        objectName: "button"
        anchors { centerIn: parent; horizontalCenterOffset: root.panel.buttonX }
        width: 160
        height: 72
        radius: height / 2
        color: Theme.indigo
    }
    BodyText { anchors { centerIn: parent; horizontalCenterOffset: -88 } text: "Male"; color: root.panel.maleText }
    BodyText { anchors { centerIn: parent; horizontalCenterOffset: 71 } text: "Female"; color: root.panel.femaleText }
}
