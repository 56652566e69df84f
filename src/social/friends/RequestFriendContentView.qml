import QtQuick
import QtQuick.Layouts
import Quovara

// A cell of the friend-request grids: the picture, a check mark once chosen, and the name.
BaseButton {
    id: root
    required property var row
    property alias isSelect: content.isSelect

    signal chosen(var midx)

    objectName: "requestFriendContent"
    width: 240
    padding: 16
    radius: 32
    fill: Theme.surface
    text: row.userName
    onClicked: content.OnClick_Content()

    RequestFriendContent { id: content; midx: root.row.midx; onClicked: midx => root.chosen(midx) }

    contentItem: ColumnLayout {
        spacing: 12
        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 144
            implicitHeight: 144
            RemotePicture { objectName: "profileImage"; anchors.fill: parent; radius: 72; midx: root.row.midx }
            Rectangle {
                objectName: "checkImage"
                anchors { right: parent.right; bottom: parent.bottom }
                visible: content.isSelect
                width: 48
                height: 48
                radius: 24
                color: Theme.primary
                Icon { anchors.centerIn: parent; name: "check"; size: 32; color: Theme.surface }
            }
        }
        BodyText {
            objectName: "userName"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.row.userName
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
