import QtQuick
import QtQuick.Layouts
import Quovara

BottomSheet {
    id: root
    required property UIPartyReminderCreateMenuPopup popup

    sheetWidth: 1080
    onDismissed: root.popup.OnClick_Exit()

    TitleText { Layout.fillWidth: true; text: "Schedule a party" }
    ListRow {
        objectName: "chatPartyReminderCreateBtn"
        Layout.fillWidth: true
        enabled: root.popup.chatPartyReminderCreateBtn
        fill: Theme.tint
        text: "Chat Party reminder"
        subtitle: root.popup.chatPartyReminderCreateBtn ? "Tell fans when your chat opens" : "A Chat Party is already in progress"
        leading: Icon { name: "forum"; color: Theme.primary; size: 64; width: 96; height: 96 }
        onClicked: root.popup.OnClick_CreateChatPartyReminder()
    }
    ListRow {
        objectName: "streamingPartyReminderCreateBtn"
        Layout.fillWidth: true
        enabled: root.popup.streamingPartyReminderCreateBtn
        fill: Theme.tint
        text: "Streaming Party reminder"
        subtitle: root.popup.streamingPartyReminderCreateBtn ? "Tell fans when the watching starts" : "A Streaming Party is already in progress"
        leading: Icon { name: "live_tv"; color: Theme.pink; size: 64; width: 96; height: 96 }
        onClicked: root.popup.OnClick_CreateStreamingPartyReminder()
    }
    SecondaryButton { objectName: "exitButton"; Layout.fillWidth: true; text: "Close"; onClicked: root.popup.OnClick_Exit() }
}
