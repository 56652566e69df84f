pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

// The participants slide in from the right edge over the chat.
Scrim {
    id: root
    required property UIChatPartyUserListPopup popup

    onClicked: root.popup.OnClick_Close()

    Card {
        id: panel
        objectName: "menuBGRect"
        anchors { top: parent.top; bottom: parent.bottom; right: parent.right; topMargin: 48; bottomMargin: 48; rightMargin: -radius }
        width: Math.min(parent.width - 120, 900)
        transform: Translate { Ease on x { from: panel.width; to: 0; duration: 500 } }

        InputBlocker {}
        ColumnLayout {
            anchors { fill: parent; margins: 48; rightMargin: 48 + panel.radius }
            spacing: 24

            RowLayout {
                spacing: 16
                TitleText { objectName: "participantsTxt"; Layout.fillWidth: true; text: root.popup.participantsTxt }
                IconButton { objectName: "closeButton"; text: "Close"; glyph: "close"; onClicked: root.popup.OnClick_Close() }
            }
            RowList {
                id: users
                objectName: "userList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 8
                model: root.popup.Users

                delegate: ListRow {
                    id: user
                    required property var row
                    objectName: "user_" + row.UserName
                    width: users.width
                    text: row.UserName
                    subtitle: row.MeMark ? "You" : ""
                    leading: RemotePicture {
                        objectName: "profileImage"
                        width: 96
                        height: 96
                        radius: 48
                        midx: user.row.ProfileImage === "" ? Number(user.row.midxText) : 0
                        source: user.row.ProfileImage
                        path: "Images/LeaderBoardImages/UI_img_ProfileDefault_001"
                    }
                    onClicked: root.popup.OnClick_User(row.midxText)

                    Rectangle {
                        objectName: ["AmbassadorImage", "CocreatorImage", "ModeratorImage"][user.row.permission] ?? "noBadge"
                        visible: user.row.permission >= 0 && user.row.permission <= 2
                        implicitWidth: badge.implicitWidth + 32
                        implicitHeight: 48
                        radius: 24
                        color: [Theme.gold, Theme.pink, Theme.mint][user.row.permission] ?? Theme.muted
                        CaptionText {
                            id: badge
                            anchors.centerIn: parent
                            color: Theme.surface
                            font.weight: Font.Bold
                            text: ["Host", "Co-creator", "Moderator"][user.row.permission] ?? ""
                        }
                    }
                }
            }
            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: 16
                rowSpacing: 16

                SecondaryButton { objectName: "inviteButton"; Layout.fillWidth: true; text: "Invite"; glyph: "person_add"; onClicked: root.popup.OnClick_InviteFriend() }
                SecondaryButton { objectName: "smartInfoButton"; Layout.fillWidth: true; text: "Info board"; glyph: "info"; onClicked: root.popup.OnClick_SmartInfo() }
                SecondaryButton { objectName: "photoListButton"; Layout.fillWidth: true; text: "Photos"; onClicked: root.popup.OnClick_PhotoList() }
                SecondaryButton { objectName: "shareButton"; Layout.fillWidth: true; text: "Share"; onClicked: root.popup.OnClick_Share() }
                SecondaryButton {
                    objectName: "settingButton"
                    Layout.fillWidth: true
                    visible: root.popup.settingButton
                    text: "Moderation"
                    onClicked: root.popup.OnClick_Setting()
                }
                PrimaryButton { objectName: "exitButton"; Layout.fillWidth: true; text: "Leave"; onClicked: root.popup.OnClick_Exit() }
            }
        }
    }
}
