import QtQuick
import QtQuick.Layouts
import Quovara

// The card of another user, tapped in the lobby.
DialogCard {
    id: root
    required property UILobbyUserProfilePopup popup

    cardWidth: 900

    RowLayout {
        spacing: 32
        RemotePicture { objectName: "userProfile"; implicitWidth: 176; implicitHeight: 176; radius: 88; midx: root.popup.midx }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8
            TitleText {
                objectName: "userName"
                Layout.fillWidth: true
                text: root.popup.userName
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            RowLayout {
                spacing: 12
                Icon { name: "star"; color: Theme.gold; size: 40 }
                BodyText { objectName: "FandomText"; Layout.fillWidth: true; text: root.popup.FandomText; elide: Text.ElideRight }
            }
            RowLayout {
                objectName: "eventStarLayout"
                visible: root.popup.eventStarLayout
                spacing: 12
                Icon { name: "emoji_events"; color: Theme.pink; size: 40 }
                CaptionText { objectName: "eventStarText"; Layout.fillWidth: true; text: root.popup.eventStarText; elide: Text.ElideRight }
            }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            IconButton { objectName: "exitButton"; text: "Close"; glyph: "close"; onClicked: root.popup.OnClickExit() }
        }
    }
    RowLayout {
        spacing: 16
        PrimaryButton { objectName: "requestButton"; Layout.fillWidth: true; visible: root.popup.requestButton; text: "Add friend"; onClicked: root.popup.OnClick_AddFriend() }
        SecondaryButton { objectName: "requestedButton"; Layout.fillWidth: true; visible: root.popup.requestedButton; text: "Requested · Cancel"; onClicked: root.popup.OnClick_CancelRequest() }
        PrimaryButton { objectName: "acceptButton"; Layout.fillWidth: true; visible: root.popup.acceptButton; text: "Accept request"; onClicked: root.popup.OnClick_Accept() }
        PrimaryButton { objectName: "sendMessageButton"; Layout.fillWidth: true; visible: root.popup.sendMessageButton; text: "Message"; onClicked: root.popup.OnClick_SendMessage() }
        SecondaryButton { objectName: "unblockButton"; Layout.fillWidth: true; visible: root.popup.unblockButton; text: "Unblock"; onClicked: root.popup.OnClick_UnBlock() }
        SecondaryButton { objectName: "viewProfileButton"; Layout.fillWidth: true; text: "Profile"; onClicked: root.popup.OnClick_Profile() }
    }
    RowLayout {
        spacing: 16
        TextButton { objectName: "blockButton"; visible: root.popup.blockButton; text: "Block"; glyph: "block"; ink: Theme.danger; onClicked: root.popup.OnClick_AddBlock() }
        Item { Layout.fillWidth: true }
        TextButton { objectName: "reportButton"; text: "Report"; glyph: "flag"; ink: Theme.muted; onClicked: root.popup.OnClick_Report() }
    }
}
