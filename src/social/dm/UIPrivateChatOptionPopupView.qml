import QtQuick
import QtQuick.Layouts
import Quovara

// What to do with a held conversation.
BottomSheet {
    id: root
    required property UIPrivateChatOptionPopup popup

    onDismissed: root.popup.OnClick_Close()

    TitleText {
        objectName: "userName"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: root.popup.userName
    }
    ListRow {
        objectName: "unNotiButton"
        Layout.fillWidth: true
        fill: Theme.tint
        text: root.popup.unnotiText
        leading: Icon { name: root.popup.unnotiText.startsWith("Turn on") ? "notifications" : "notifications_off"; color: Theme.primary }
        onClicked: root.popup.OnClick_UnNotiButton()
    }
    ListRow {
        objectName: "unreadButton"
        Layout.fillWidth: true
        fill: Theme.tint
        text: "Mark as unread"
        leading: Icon { name: "mark_chat_unread"; color: Theme.primary }
        onClicked: root.popup.OnClick_Unread()
    }
    ListRow {
        objectName: "deleteButton"
        Layout.fillWidth: true
        fill: Theme.tint
        text: "Delete conversation"
        leading: Icon { name: "delete"; color: Theme.primary }
        onClicked: root.popup.OnClick_Delete()
    }
    ListRow {
        objectName: "reportButton"
        Layout.fillWidth: true
        fill: Theme.tint
        text: "Report"
        leading: Icon { name: "flag"; color: Theme.primary }
        onClicked: root.popup.OnClick_Report()
    }
    ListRow {
        objectName: "blockButton"
        Layout.fillWidth: true
        fill: Theme.tint
        text: "Block"
        leading: Icon { name: "block"; color: Theme.primary }
        onClicked: root.popup.OnClick_Block()
    }
    SecondaryButton { objectName: "closeButton"; Layout.fillWidth: true; text: "Close"; onClicked: root.popup.OnClick_Close() }
}
