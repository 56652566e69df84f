import QtQuick
import QtQuick.Layouts
import Quovara

BottomSheet {
    id: root
    required property UIPartyCreateMenuPopup popup

    sheetWidth: 1080
    onDismissed: root.popup.OnClick_Exit()

    TitleText { Layout.fillWidth: true; text: "Start a party" }
    ListRow {
        objectName: "chatPartyCreateBtn"
        Layout.fillWidth: true
        enabled: root.popup.chatPartyCreateBtn
        fill: Theme.tint
        text: "Chat Party"
        subtitle: root.popup.chatPartyCreateBtn ? "Open a chat for your star's fans now" : "A Chat Party has already been created"
        leading: Icon { name: "forum"; color: Theme.primary; size: 64; width: 96; height: 96 }
        onClicked: root.popup.OnClick_CreateChatParty()
    }
    ListRow {
        objectName: "streamingPartyCreateBtn"
        Layout.fillWidth: true
        enabled: root.popup.streamingPartyCreateBtn
        fill: Theme.tint
        text: "Streaming Party"
        subtitle: root.popup.streamingPartyCreateBtn ? "Watch videos together in the party room" : "A Streaming Party has already been created"
        leading: Icon { name: "live_tv"; color: Theme.pink; size: 64; width: 96; height: 96 }
        onClicked: root.popup.OnClick_CreateStreamingParty()
    }
    SecondaryButton { objectName: "exitButton"; Layout.fillWidth: true; text: "Close"; onClicked: root.popup.OnClick_Exit() }
}
