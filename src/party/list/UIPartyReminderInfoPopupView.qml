import QtQuick
import QtQuick.Layouts
import Quovara

// One scheduled party in full.
DialogCard {
    id: root
    required property UIPartyReminderInfoPopup popup
    readonly property var reminder: root.popup.shown

    picture: "Images/Spots/Bell"
    objectName: "infoRect"
    riseFrom: 480

    CaptionText { objectName: "timeText"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; font.weight: Font.DemiBold; text: root.reminder.dateText }
    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: 12
        Icon {
            objectName: root.reminder.partyType === 1 ? "streamingPartyIcon" : "chatPartyIcon"
            name: root.reminder.partyType === 1 ? "live_tv" : "forum"
            color: root.reminder.partyType === 1 ? Theme.pink : Theme.primary
            size: 44
        }
        CaptionText { objectName: "starText"; anchors.verticalCenter: parent.verticalCenter; color: Theme.primary; text: root.reminder.starText }
    }
    TitleText { objectName: "titleText"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; maximumLineCount: 2; text: root.reminder.titleText }
    BodyText { objectName: "descText"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; maximumLineCount: 6; color: Theme.muted; text: root.reminder.descText }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 24
        CaptionText { objectName: "userNameText"; text: "by " + root.reminder.userNameText }
        Row {
            spacing: 8
            Icon { name: "notifications"; color: Theme.muted; size: 36 }
            CaptionText { objectName: "peopleCount"; text: root.reminder.countText }
        }
    }
    RowLayout {
        spacing: 24
        SecondaryButton { objectName: "exitButton"; Layout.fillWidth: true; text: "Close"; onClicked: root.popup.ExitPopup() }
        PrimaryButton {
            objectName: "beforeRect"
            Layout.fillWidth: true
            visible: root.reminder.beforeNoti
            text: "Remind me"
            onClicked: root.popup.OnClick_Noti()
        }
        SecondaryButton {
            objectName: "afterRect"
            Layout.fillWidth: true
            visible: root.reminder.afterNoti
            text: "Reminder on"
            onClicked: root.popup.OnClick_Noti()
        }
        PrimaryButton { objectName: "editRect"; Layout.fillWidth: true; visible: root.reminder.edit; text: "Edit"; onClicked: root.popup.OnClick_Edit() }
        PrimaryButton { objectName: "joinRect"; Layout.fillWidth: true; visible: root.reminder.join; text: "Join"; onClicked: root.popup.OnClick_Join() }
        PrimaryButton { objectName: "createRect"; Layout.fillWidth: true; visible: root.reminder.create; text: "Start"; onClicked: root.popup.OnClick_Create() }
    }
}
