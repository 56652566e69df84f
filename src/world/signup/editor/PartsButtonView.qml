import QtQuick
import Quovara

// A cell of a style list. `row` is a UIPartsButton.
Item {
    id: root
    required property var row
    required property int index
    readonly property bool chosen: row.isChosen

    width: (GridView.view as GridView).cellWidth
    height: (GridView.view as GridView).cellHeight

    BaseButton {
        objectName: "style" + root.index
        anchors { fill: parent; margins: 8 }
        padding: 8
        radius: 28
        text: root.row.name
        fill: root.chosen ? Theme.line : Theme.tint
        Accessible.selected: root.chosen
        onClicked: root.row.OnClick_Self()

        contentItem: ContentImage { objectName: "partsImg"; path: root.row.ImagePath; fillMode: Image.PreserveAspectCrop; asynchronous: true }

        Rectangle {
            objectName: "chooseImg"
            anchors.fill: parent
            visible: root.chosen
            radius: 28
            color: "transparent"
            border { width: 6; color: Theme.primary }
        }
        Badge { objectName: "EventImage"; anchors.right: parent.right; visible: root.row.isEvent }
    }
}
