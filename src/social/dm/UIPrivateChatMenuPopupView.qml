import QtQuick
import QtQuick.Layouts
import Quovara

// The side menu of a conversation: both cards, the album, friendship and leaving.
Scrim {
    id: root
    required property UIPrivateChatMenuPopup popup

    onClicked: root.popup.OnClick_Close()

    Card {
        id: menuBGRect
        objectName: "menuBGRect"
        anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
        width: 760
        radius: 0
        color: Theme.tint
        transform: Translate { Ease on x { from: 540; to: 0; duration: Theme.slow } }

        InputBlocker {}
        ColumnLayout {
            anchors { fill: parent; margins: 40 }
            spacing: 24

            RowLayout {
                TitleText { Layout.fillWidth: true; text: "Conversation" }
                IconButton { objectName: "closeButton"; text: "Close"; glyph: "close"; fill: Theme.surface; onClicked: root.popup.OnClick_Close() }
            }
            ListRow {
                objectName: "meContent"
                Layout.fillWidth: true
                text: root.popup.myName
                subtitle: "You"
                leading: RemotePicture { objectName: "myImage"; width: 96; height: 96; radius: 48; midx: root.popup.myMidx }
                onClicked: root.popup.OnClick_MeContent()
            }
            ListRow {
                objectName: "friendContent"
                Layout.fillWidth: true
                text: root.popup.userName
                subtitle: root.popup.isFriend ? "Friend" : "Not a friend"
                leading: RemotePicture { objectName: "userImage"; width: 96; height: 96; radius: 48; midx: root.popup.userMidx }
                onClicked: root.popup.OnClick_FriendContent()
            }
            Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 2; color: Theme.line }
            ListRow {
                objectName: "photoListButton"
                Layout.fillWidth: true
                text: "Photos"
                leading: Icon { name: "photo_library"; color: Theme.primary }
                onClicked: root.popup.OnClick_PhotoList()
            }
            ListRow {
                objectName: "addFriendButton"
                Layout.fillWidth: true
                visible: !root.popup.isFriend
                text: "Add friend"
                leading: Icon { name: "person_add"; color: Theme.primary }
                onClicked: root.popup.OnClick_AddFriend()
            }
            ListRow {
                objectName: "manageButton"
                Layout.fillWidth: true
                visible: root.popup.isFriend
                text: "Unfriend"
                leading: Icon { name: "person_remove"; color: Theme.primary }
                onClicked: root.popup.OnClick_Manage()
            }
            Item { Layout.fillHeight: true }
            SecondaryButton { objectName: "exitButton"; Layout.fillWidth: true; text: "Leave conversation"; onClicked: root.popup.OnClick_Exit() }
        }
    }
}
