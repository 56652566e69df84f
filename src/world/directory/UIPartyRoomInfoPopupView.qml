import QtQuick
import QtQuick.Layouts
import Quovara

DialogCard {
    id: root
    required property UIPartyRoomInfoPopup popup

    cardWidth: 1200

    RowLayout {
        spacing: 48

        RemotePicture {
            Layout.preferredWidth: 360
            Layout.preferredHeight: 360
            Layout.alignment: Qt.AlignTop
            radius: Theme.radius
            starIndex: root.popup.starIndex

            LiveMarks { x: 16; y: 16; chat: root.popup.isChatLive; streaming: root.popup.isStreamingLive }
        }
        ColumnLayout {
            spacing: 20

            TitleText {
                objectName: "starNameText"
                Layout.fillWidth: true
                font.pixelSize: 48
                wrapMode: Text.Wrap
                maximumLineCount: 2
                text: root.popup.starNameText
            }
            RowLayout {
                spacing: 12

                Badge { objectName: "gradeText"; Layout.rightMargin: 12; visible: text !== ""; text: root.popup.gradeText }
                Icon { name: "group"; size: 40; color: Theme.primary }
                BodyText { objectName: "userCountText"; font.weight: Font.DemiBold; text: root.popup.userCount }
                CaptionText { text: "inside" }
            }
            RichText {
                objectName: "roomInfoText"
                Layout.fillWidth: true
                maximumLineCount: 5
                lineHeight: 1.15
                color: Theme.muted
                markup: root.popup.roomInfoText
            }
            RowLayout {
                spacing: 12

                Icon { name: "workspace_premium"; size: 40; color: Theme.pink }
                CaptionText { text: root.popup.userNameText === "" ? "No ambassador yet" : "Ambassador" }
                BodyText { objectName: "userNameText"; Layout.fillWidth: true; text: root.popup.userNameText }
            }
        }
    }
    RowLayout {
        spacing: 24

        SecondaryButton { objectName: "cancelButton"; Layout.fillWidth: true; text: "Cancel"; onClicked: root.popup.OnClick_Cancel() }
        PrimaryButton { objectName: "joinButton"; Layout.fillWidth: true; text: "Join the party"; onClicked: root.popup.OnClick_Join() }
    }
}
