import QtQuick
import Quovara

// A chosen friend as a chip: the picture, a short name and an X that leaves them out.
Rectangle {
    id: root
    required property var row

    signal removed

    objectName: "chip_" + row.userName
    implicitWidth: 180
    implicitHeight: 200
    radius: 32
    color: Theme.surface

    RemotePicture {
        id: picture
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 }
        width: 112
        height: 112
        radius: 56
        midx: root.row.midx
    }
    IconButton {
        objectName: "removeButton"
        anchors { right: parent.right; top: parent.top; margins: -8 }
        text: "Leave out"
        glyph: "close"
        fill: Theme.ink
        ink: Theme.surface
        onClicked: root.removed()
    }
    CaptionText {
        anchors { horizontalCenter: parent.horizontalCenter; top: picture.bottom; topMargin: 12 }
        font.weight: Font.DemiBold
        text: root.row.chipName
    }
}
