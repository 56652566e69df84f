pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

Card {
    id: root
    required property UIMainChat panel

    objectName: "mainChat"
    width: 600
    height: panel.isLiveChat ? Theme.touchSize + 32 : 520
    visible: panel.isShown && (!panel.showsChatBtn || panel.isLiveChat)
    transform: Translate { x: root.panel.isLiveChat ? 0 : (root.panel.slide - 1) * (root.x + root.width) }

    Connections {
        target: root.panel
        function onLogChanged() { log.positionViewAtEnd() }
        function onFocusWanted() { field.forceActiveFocus() }
    }
    InputBlocker {}
    ColumnLayout {
        anchors { fill: parent; margins: 16; topMargin: 8 }
        spacing: 8

        RowLayout {
            visible: !root.panel.isLiveChat
            spacing: 16

            Icon { Layout.leftMargin: 16; name: "forum"; size: 40; color: Theme.primary }
            TitleText { Layout.fillWidth: true; font.pixelSize: 40; text: "Chat" }
            IconButton {
                objectName: "chatBackBtn"
                text: "Close the chat"
                glyph: "chevron_left"
                fill: "transparent"
                onClicked: root.panel.OnClick_CloseMainChat()
            }
        }
        RowList {
            id: log
            objectName: "chatScrollView"
            visible: !root.panel.isLiveChat
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 16
            Layout.bottomMargin: 8
            spacing: 8
            model: root.panel.ChatText
            onHeightChanged: positionViewAtEnd()

            delegate: RichText {
                required property string row

                objectName: "ChatText"
                width: log.width - 16
                font.pixelSize: Theme.captionSize
                markup: row
            }
        }
        RowLayout {
            spacing: 8

            InputField {
                id: field
                objectName: "ChatInputField"
                Layout.fillWidth: true
                implicitHeight: Theme.touchSize
                fill: Theme.tint
                leftPadding: 32
                rightPadding: 32
                font.pixelSize: Theme.captionSize
                placeholderText: root.panel.isLiveChat ? "Cheer in the Live Party Chat…"
                                 : activeFocus ? "Say something nice…" : "Press Enter to talk"
                onActiveFocusChanged: root.panel.OnEditing(activeFocus)
                text: root.panel.inputText
                onTextEdited: root.panel.OnTextEdited(text)
                // Enter on an empty line hands the keys back to the avatar.
                onAccepted: text === "" ? focus = false : root.panel.OnSendMessage()
                onVisibleChanged: if (!visible) focus = false
            }
            IconButton {
                objectName: "sendButton"
                text: "Send"
                glyph: "send"
                fill: Theme.primary
                ink: Theme.surface
                enabled: field.text !== "" || field.preeditText !== ""
                onClicked: root.panel.OnSendMessage()
            }
        }
    }
}
