import QtQuick
import QtQuick.Layouts
import Quovara

DialogCard {
    id: root
    required property UIChatRoomInfoPopup popup

    picture: "Images/Spots/Star"

    TitleText {
        objectName: "roomName"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        text: root.popup.roomName
    }
    CaptionText {
        objectName: "tagsText"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        color: Theme.primary
        text: root.popup.tagsText
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 40

        RowLayout {
            visible: root.popup.ambassadorName !== ""
            spacing: 8
            Icon { name: "workspace_premium"; size: 40; color: Theme.gold }
            BodyText { objectName: "ambassadorName"; text: root.popup.ambassadorName }
        }
        RowLayout {
            spacing: 8
            Icon { name: "group"; size: 40; color: Theme.mint }
            BodyText { objectName: "countText"; text: root.popup.countText }
        }
    }
    RowLayout {
        Layout.topMargin: 8
        spacing: 24

        SecondaryButton {
            objectName: "cancelButton"
            Layout.fillWidth: true
            text: "Cancel"
            onClicked: root.popup.OnClick_Cancel()
        }
        PrimaryButton {
            objectName: "joinButton"
            Layout.fillWidth: true
            text: "Join"
            onClicked: root.popup.OnClick_Join()
        }
    }
}
