import QtQuick
import Quovara

Item {
    id: root
    required property UIMainHUD panel

    anchors.fill: parent

    // A touch of the world takes the keys back from the chat's field.
    TouchPanelView { panel: root.panel.touchPanel; onPressed: forceActiveFocus() }
    JoystickView {
        id: joystick
        panel: root.panel.joystick
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: 32; bottomMargin: 16 }
        onPressed: forceActiveFocus()
    }

    Item {
        anchors { fill: parent; margins: 32; topMargin: root.panel.isUnderBanner ? 80 : 32 }
        Behavior on anchors.topMargin { Ease {} }

        UIMenuListView {
            anchors.fill: parent
            panel: root.panel.menuList
            alongTop: root.panel.isWatching

            HudButton {
                objectName: "eventBtn"
                text: "Event"
                glyph: "auto_awesome"
                ink: Theme.gold
                onClicked: root.panel.OnClick_Event()
            }
            HudButton {
                objectName: "leaderBoardBtn"
                text: "Chart"
                glyph: "emoji_events"
                ink: Theme.gold
                onClicked: root.panel.OnClick_EnterLeaderBoard()
            }
        }

        HudButton {
            id: chatBtn
            objectName: "chatBtn"
            anchors { bottom: parent.bottom; bottomMargin: joystick.height - 8 }
            visible: root.panel.mainChat.isShown && root.panel.mainChat.showsChatBtn
            text: "Chat"
            glyph: "forum"
            alertName: "chatAlertImage"
            alert: root.panel.menuList.chatAlert
            pulse: root.panel.menuList.pulse
            onClicked: root.panel.mainChat.OnClick_OpenMainChat()
        }
        HudButton {
            id: captureBtn
            objectName: "captureBtn"
            anchors { right: emoteBtn.left; rightMargin: 8; bottom: parent.bottom }
            text: "Photo"
            glyph: "photo_camera"
            onClicked: root.panel.OnClick_Capture()
        }
        HudButton {
            id: emoteBtn
            objectName: "emoteBtn"
            anchors { right: parent.right; bottom: parent.bottom }
            visible: root.panel.emote.isShown && root.panel.emote.showsEmoteBtn
            size: 136
            fill: Theme.pink
            text: "Emotes"
            glyph: "emoji_people"
            onClicked: root.panel.emote.OnClick_OpenEmote()
        }

        UIMainChatView {
            panel: root.panel.mainChat
            anchors.bottom: chatBtn.bottom
        }
        UIEmoteView {
            panel: root.panel.emote
            anchors { top: parent.top; right: parent.right; bottom: captureBtn.top; bottomMargin: 24 }
        }
    }
}
