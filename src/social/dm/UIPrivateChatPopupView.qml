pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qt.labs.qmlmodels
import Quovara

// A conversation with one peer: the header, the messages, and the input or the note that stands in for it.
Item {
    id: root
    required property UIPrivateChatPopup popup

    anchors.fill: parent

    Connections {
        target: root.popup
        function onHideKeyboard() { field.focus = false }
        function onScrollToEnd() {
            list.sticking = true
            list.positionViewAtEnd()
        }
    }
    Rectangle { anchors.fill: parent; color: Theme.tint }

    // The header
    Rectangle {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 176
        color: Theme.surface

        RowLayout {
            anchors { fill: parent; leftMargin: 24; rightMargin: 24 }
            spacing: 24

            IconButton {
                objectName: "backButton"
                enabled: root.popup.backEnabled
                text: "Back"
                glyph: "arrow_back"
                onClicked: root.popup.OnClick_Exit()
            }
            RemotePicture { objectName: "userImage"; Layout.preferredWidth: 104; Layout.preferredHeight: 104; radius: 52; midx: root.popup.peerMidx }
            TitleText { objectName: "userName"; Layout.fillWidth: true; maximumLineCount: 1; elide: Text.ElideRight; text: root.popup.userName }
            IconButton {
                objectName: "menuButton"
                text: "Menu"
                glyph: "menu"
                onClicked: root.popup.OnClick_Menu()
            }
        }
    }

    // The messages
    Item {
        id: body
        objectName: "bodyLayout"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: footer.top }

        RowList {
            id: list
            objectName: "messageListView"
            anchors.fill: parent
            spacing: 0
            model: root.popup.Rows
            // Rows learn their heights as they are made: the end is followed until the user moves the list.
            property bool sticking
            function followEnd() { if (sticking) positionViewAtEnd() }
            currentIndex: -1
            onMovementStarted: sticking = false
            onMovementEnded: sticking = atYEnd
            onContentHeightChanged: {
                followEnd()
                root.popup.ScrollOnValueChange(contentHeight - (contentY - originY))
            }
            // What lies below the top of the view, also as the rows' measured heights change it
            onContentYChanged: root.popup.ScrollOnValueChange(contentHeight - (contentY - originY))
            onHeightChanged: if (!root.popup.bScrollUpside) positionViewAtEnd()

            delegate: DelegateChooser {
                role: "kind"
                DelegateChoice { roleValue: "PaddingObject"; Item { width: list.width; height: 24 } }
                DelegateChoice { roleValue: "ChatMsgItemText"; ChatMessageRow { screen: root.popup; width: list.width } }
                DelegateChoice { roleValue: "ChatMsgItemTextNoName"; ChatMessageRow { screen: root.popup; width: list.width } }
                DelegateChoice { roleValue: "ChatMsgItemTextMeNoName"; ChatMessageRow { screen: root.popup; width: list.width } }
                DelegateChoice { roleValue: "ChatMsgItemURL"; ChatMessageRow { screen: root.popup; width: list.width } }
                DelegateChoice { roleValue: "ChatMsgItemURLNoName"; ChatMessageRow { screen: root.popup; width: list.width } }
                DelegateChoice { roleValue: "ChatMsgItemURLMeNoName"; ChatMessageRow { screen: root.popup; width: list.width } }
                DelegateChoice { roleValue: "ChatMsgItemEmoticon"; ChatMessageRow { screen: root.popup; width: list.width } }
                DelegateChoice { roleValue: "ChatMsgItemEmoticonNoName"; ChatMessageRow { screen: root.popup; width: list.width } }
                DelegateChoice { roleValue: "ChatMsgItemEmoticonMeNoName"; ChatMessageRow { screen: root.popup; width: list.width } }
                DelegateChoice { roleValue: "ChatMsgItemEmoticonWithText"; ChatMessageRow { screen: root.popup; width: list.width } }
                DelegateChoice { roleValue: "ChatMsgItemEmoticonWithTextNoName"; ChatMessageRow { screen: root.popup; width: list.width } }
                DelegateChoice { roleValue: "ChatMsgItemEmoticonWithTextMeNoName"; ChatMessageRow { screen: root.popup; width: list.width } }
                DelegateChoice { roleValue: "ChatMsgItemPicture"; ChatMessageRow { screen: root.popup; width: list.width } }
                DelegateChoice { roleValue: "ChatMsgItemPictureNoName"; ChatMessageRow { screen: root.popup; width: list.width } }
                DelegateChoice { roleValue: "ChatMsgItemPictureMeNoName"; ChatMessageRow { screen: root.popup; width: list.width } }
                DelegateChoice { Item { width: list.width; height: 0 } }
            }
        }
        EmptyState {
            anchors.centerIn: parent
            visible: list.count <= 2
            text: "Say hi to " + root.popup.userName + "!"
        }

        // A message from the peer while the list is scrolled up
        Rectangle {
            objectName: "moveToLastMessageNotice"
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: 30; bottomMargin: root.popup.bEmoticonFieldOpen ? 420 : 20 }
            visible: root.popup.noticeUserName !== ""
            width: Math.min(parent.width - 96, notice.implicitWidth + 64)
            height: 96
            radius: height / 2
            color: Theme.primary

            RowLayout {
                id: notice
                anchors.centerIn: parent
                width: parent.width - 64
                spacing: 12

                BodyText { objectName: "noticeUserName"; color: Theme.surface; font.weight: Font.Bold; text: root.popup.noticeUserName }
                BodyText { objectName: "noticeComment"; Layout.fillWidth: true; color: Theme.surface; text: root.popup.noticeComment }
                Icon { name: "south"; size: 40; color: Theme.surface }
            }
            TapHandler { onTapped: root.popup.OnClick_MoveToLastMessage() }
        }
        IconButton {
            objectName: "moveToLastMessageButton"
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: 30; bottomMargin: root.popup.bEmoticonFieldOpen ? 420 : 20 }
            visible: root.popup.showMoveToLast
            text: "Newest messages"
            glyph: "south"
            fill: Theme.surface
            onClicked: root.popup.OnClick_MoveToLastMessage()
        }

        // The emoticon picked, before it is sent
        ChatEmoticonField {
            anchors { left: parent.left; bottom: parent.bottom; margins: 24 }
            screen: root.popup
        }
    }

    // The input, or the note that stands in for it
    Rectangle {
        id: footer
        objectName: "FooterTransfrom"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: root.popup.keyboardHeight }
        height: column.implicitHeight + 48
        color: Theme.surface

        ColumnLayout {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
            spacing: 16

            BodyText {
                objectName: "notFriendText"
                Layout.fillWidth: true
                Layout.preferredHeight: 100
                visible: root.popup.notFriendText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: Theme.muted
                text: "You can message friends only."
            }
            BodyText {
                objectName: "blockText"
                Layout.fillWidth: true
                Layout.preferredHeight: 100
                visible: root.popup.blockText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: Theme.muted
                text: "You blocked this user."
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 16
                visible: root.popup.canWrite

                IconButton {
                    objectName: "imageButton"
                    text: "Send a photo"
                    glyph: "photo_camera"
                    onClicked: root.popup.OnClick_SendPicture()
                }
                IconButton {
                    objectName: "emoticonButton"
                    text: "Emoticons"
                    glyph: root.popup.bEmoOpen ? "keyboard" : "mood"
                    onClicked: root.popup.OnClick_Emoticon()
                }
                InputField {
                    id: field
                    objectName: "inputField"
                    Layout.fillWidth: true
                    implicitHeight: 100
                    fill: Theme.tint
                    maximumLength: Limits.directMessage
                    placeholderText: "Write a message…"
                    text: root.popup.inputText
                    onTextEdited: {
                        root.popup.InputFieldOnvalueChange(text)
                        // Refused characters do not stay in the field, which stays bound to the kept text.
                        if (text !== root.popup.inputText)
                            text = Qt.binding(() => root.popup.inputText)
                    }
                    onAccepted: root.popup.SendInputfieldText()
                    onActiveFocusChanged: activeFocus ? root.popup.OnBegineEdit() : root.popup.OnEndEdit()
                }
                IconButton {
                    objectName: "sendButton"
                    visible: root.popup.isSendButtonOn
                    text: "Send"
                    glyph: "send"
                    fill: Theme.primary
                    ink: Theme.surface
                    onClicked: root.popup.SendInputfieldText()
                }
            }
            EmoticonPicker {
                Layout.fillWidth: true
                visible: root.popup.bEmoOpen && root.popup.canWrite
                gridHeight: 560
                screen: root.popup
            }
        }
    }
}
