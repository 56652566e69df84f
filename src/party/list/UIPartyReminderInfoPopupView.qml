import QtQuick
import QtQuick.Layouts
import Quovara

// One scheduled party in full.
DialogCard {
    id: root
    required property UIPartyReminderInfoPopup popup
    readonly property var content: root.popup.content

    picture: "Images/Spots/Bell"
    objectName: "infoRect"

    CaptionText { objectName: "timeText"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; font.weight: Font.DemiBold; text: root.content.dateText }
    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: 12
        Icon {
            objectName: root.content.partyType === 1 ? "streamingPartyIcon" : "chatPartyIcon"
            name: root.content.partyType === 1 ? "live_tv" : "forum"
            color: root.content.partyType === 1 ? Theme.pink : Theme.primary
            size: 44
        }
        CaptionText { objectName: "starText"; anchors.verticalCenter: parent.verticalCenter; color: Theme.primary; text: root.content.starText }
    }
    TitleText { objectName: "titleText"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; maximumLineCount: 2; text: root.content.titleText }
    BodyText { objectName: "descText"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; maximumLineCount: 6; color: Theme.muted; text: root.content.descText }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 24
        CaptionText { objectName: "userNameText"; text: "by " + root.content.userNameText }
        Row {
            spacing: 8
            Icon { name: "notifications"; color: Theme.muted; size: 36 }
            CaptionText { objectName: "peopleCount"; text: root.content.countText }
        }
    }
    RowLayout {
        spacing: 24
        SecondaryButton { objectName: "exitButton"; Layout.fillWidth: true; text: "Close"; onClicked: root.popup.ExitPopup() }
        PrimaryButton {
            objectName: "beforeRect"
            Layout.fillWidth: true
            visible: root.content.beforeNoti
            text: "Remind me"
            onClicked: root.popup.OnClick_Noti()
        }
        SecondaryButton {
            objectName: "afterRect"
            Layout.fillWidth: true
            visible: root.content.afterNoti
            text: "Reminder on"
            onClicked: root.popup.OnClick_Noti()
        }
        PrimaryButton { objectName: "editRect"; Layout.fillWidth: true; visible: root.content.edit; text: "Edit"; onClicked: root.popup.OnClick_Edit() }
        PrimaryButton { objectName: "joinRect"; Layout.fillWidth: true; visible: root.content.join; text: "Join"; onClicked: root.popup.OnClick_Join() }
        PrimaryButton { objectName: "createRect"; Layout.fillWidth: true; visible: root.content.create; text: "Start"; onClicked: root.popup.OnClick_Create() }
    }
}
