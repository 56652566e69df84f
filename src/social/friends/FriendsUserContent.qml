import QtQuick
import QtQuick.Layouts
import Quovara

// A friend: the picture with an online dot, the name, and where the friend is.
BaseButton {
    id: root
    required property var row
    required property int index

    objectName: "friendRow" + index
    height: 144
    horizontalPadding: 24
    radius: 32
    fill: Theme.surface
    text: row.cName

    contentItem: RowLayout {
        spacing: 24

        Item {
            implicitWidth: 96
            implicitHeight: 96

            RemotePicture { objectName: "userImage"; anchors.fill: parent; radius: 48; midx: root.row.midx }
            Rectangle {
                objectName: "activeImage"
                anchors { right: parent.right; bottom: parent.bottom }
                visible: root.row.isOnline
                width: 28
                height: 28
                radius: 14
                color: Theme.mint
                border { width: 4; color: Theme.surface }
            }
        }
        Column {
            Layout.fillWidth: true
            spacing: 4

            BodyText {
                objectName: "userName"
                width: parent.width
                text: root.row.cName
                elide: Text.ElideRight
                maximumLineCount: 1
                font.weight: Font.DemiBold
                color: root.row.isOnline ? Theme.ink : Theme.muted
            }
            CaptionText {
                objectName: "stateText"
                width: parent.width
                text: root.row.stateText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: root.row.stateColor
            }
        }
        Icon { name: "more_horiz"; color: Theme.muted }
    }
}
