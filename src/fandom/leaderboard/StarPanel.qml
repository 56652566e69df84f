import QtQuick
import QtQuick.Layouts
import Quovara

// A star's details and what can be done with them. `panel` is a UIStarRanking.
Card {
    id: root
    required property UIStarRanking panel
    property bool canGoBack
    signal back

    implicitHeight: column.implicitHeight + 96

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 48 }
        spacing: 24

        RowLayout {
            spacing: 32
            IconButton { objectName: "backButton"; visible: root.canGoBack; text: "Back"; glyph: "arrow_back"; onClicked: root.back() }
            RemotePicture {
                objectName: "starImg"
                Layout.preferredWidth: 240; Layout.preferredHeight: 240
                starIndex: root.panel.starIndex
                path: "Images/LeaderBoardImages/UI_img_ProfileDefault_001"
                // A changed picture is read again.
                revision: root.panel.pictureVersion
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8
                TitleText { objectName: "starName"; Layout.fillWidth: true; text: root.panel.starName; elide: Text.ElideRight }
                BodyText { objectName: "fandomName"; Layout.fillWidth: true; text: root.panel.fandomName; color: Theme.muted; elide: Text.ElideRight }
                RowLayout {
                    visible: root.panel.showsPoints
                    spacing: 16
                    Badge { objectName: "ranking"; text: "#" + root.panel.ranking }
                    BodyText { objectName: "points"; text: root.panel.points + " points"; color: Theme.primary; font.weight: Font.DemiBold }
                }
            }
            IconButton { objectName: "CameraButton"; visible: root.panel.showsCamera; text: "Change the picture"; glyph: "photo_camera"; onClicked: root.panel.OnClick_CameraUpload() }
        }
        BodyText { objectName: "descText"; Layout.fillWidth: true; text: root.panel.descText; wrapMode: Text.Wrap }
        RowLayout {
            spacing: 24
            SecondaryButton { objectName: "copyLinkButton"; Layout.fillWidth: true; text: "Copy link"; glyph: "link"; onClicked: root.panel.OnClick_CopyLink() }
            SecondaryButton { objectName: "shareButton"; Layout.fillWidth: true; text: "Share"; glyph: "share"; onClicked: root.panel.OnClick_Share() }
        }
        RowLayout {
            spacing: 24
            SecondaryButton { objectName: "findFriendButton"; Layout.fillWidth: true; text: "Find friends"; glyph: "group_add"; onClicked: root.panel.OnClick_FindFriend() }
            PrimaryButton { objectName: "joinPartyRoomButton"; Layout.fillWidth: true; text: "Join the party room"; glyph: "meeting_room"; onClicked: root.panel.OnClikck_JoinPartyRoom() }
        }
        CaptionText { objectName: "findText"; Layout.fillWidth: true; text: root.panel.findText; horizontalAlignment: Text.AlignHCenter }
    }
}
