import QtQuick
import QtQuick.Layouts
import Quovara

// A conversation of the list: the peer's picture and name, the last message and its time. Unread ones stand out.
Rectangle {
    id: root
    required property var row
    required property int index

    signal tapped
    signal held

    objectName: "privateChatContent" + index
    height: 176
    radius: 32
    color: row.unread ? "#EEEEFD" : Theme.surface

    RowLayout {
        anchors { fill: parent; leftMargin: 28; rightMargin: 32 }
        spacing: 28

        RemotePicture { objectName: "userImage"; Layout.preferredWidth: 112; Layout.preferredHeight: 112; radius: 56; midx: root.row.midx }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6

            RowLayout {
                spacing: 12
                BodyText {
                    objectName: "userName"
                    Layout.fillWidth: true
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    font.weight: Font.DemiBold
                    text: root.row.userName
                }
                Icon { objectName: "mutedIcon"; visible: root.row.muted; name: "notifications_off"; size: 36; color: Theme.muted }
                CaptionText { objectName: "TimeText"; text: root.row.TimeText }
            }
            BodyText {
                objectName: "comment"
                Layout.fillWidth: true
                maximumLineCount: 1
                elide: Text.ElideRight
                font.weight: root.row.unread ? Font.Bold : Font.Normal
                color: root.row.unread ? Theme.ink : Theme.muted
                text: root.row.comment
            }
        }
        Rectangle {
            objectName: "unreadDot"
            visible: root.row.unread
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            radius: 12
            color: Theme.primary
        }
    }
    MouseArea {
        objectName: "contentButton"
        anchors.fill: parent
        // A drag of the list takes the press back, which cancels the hold.
        pressAndHoldInterval: 300
        onClicked: root.tapped()
        onPressAndHold: root.held()
    }
}
