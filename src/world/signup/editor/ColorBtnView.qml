import QtQuick
import Quovara

// A swatch. `row` is a UIColorButton.
BaseButton {
    id: root
    required property var row
    required property int index

    objectName: "colour" + index
    width: 100
    height: 100
    padding: 12
    text: row.name
    Accessible.selected: row.isChosen
    onClicked: row.OnClick_Self()

    contentItem: ContentImage { objectName: "ColorImg"; path: root.row.ImagePath }

    Rectangle {
        objectName: "SelectImage"
        anchors.fill: parent
        visible: root.row.isChosen
        radius: width / 2
        color: "transparent"
        border { width: 6; color: Theme.primary }
    }
    Badge { objectName: "EventImage"; anchors.right: parent.right; visible: root.row.isEvent }
}
