pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qt.labs.qmlmodels
import Quovara

// The room screen of a chat party: the lounge shows through at the top, the chat fills the rest.
Item {
    id: root
    required property UIChatPartyPopup popup
    readonly property int loungeHeight: 560

    anchors.fill: parent

    Connections {
        target: root.popup
        function onScrollToEnd() {
            list.sticking = true
            list.positionViewAtEnd()
        }
        function onDeselectInput() { field.focus = false }
        function onTitleSet() {
            title.x = 0
            if (titleMarquee.running) titleMarquee.restart()
        }
    }

    // The header over the lounge
    Item {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: root.loungeHeight

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.alpha(Theme.ink, 0.6) }
                GradientStop { position: 0.35; color: "transparent" }
            }
        }
        RowLayout {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 32 }
            spacing: 16

            IconButton {
                objectName: "exitButton"
                text: "Leave the chat party"
                glyph: "logout"
                fill: Qt.alpha(Theme.surface, 0.9)
                onClicked: root.popup.OnClick_Exit()
            }
            Item {
                id: titleMask
                Layout.fillWidth: true
                Layout.preferredHeight: 88
                clip: true

                TitleText {
                    id: title
                    objectName: "titleText"
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.surface
                    elide: Text.ElideNone
                    text: root.popup.titleText
                    // A title longer than its place runs by like a marquee, from its resting place again each time it is set.
                    NumberAnimation on x {
                        id: titleMarquee
                        running: title.implicitWidth > titleMask.width
                        from: 0
                        to: -(title.implicitWidth + titleMask.width / 2)
                        duration: (title.implicitWidth + titleMask.width / 2) * 10
                        loops: Animation.Infinite
                    }
                }
            }
            // The star's info board, with its notice board
            IconButton {
                objectName: "boardButton"
                text: "Info board"
                glyph: "info"
                fill: Qt.alpha(Theme.surface, 0.9)
                onClicked: BoardNotice.OpenBoard()
            }
            IconButton {
                objectName: "userListButton"
                text: "Participants"
                glyph: "group"
                fill: Qt.alpha(Theme.surface, 0.9)
                onClicked: root.popup.OnClick_UserList()
            }
        }
        // Who is here, along the foot of the lounge
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 200
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Qt.alpha(Theme.ink, 0.7) }
            }
        }
        ListView {
            id: faces
            objectName: "facesList"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 24; leftMargin: 32; rightMargin: 32 }
            height: 96
            orientation: ListView.Horizontal
            spacing: 16
            clip: true
            model: root.popup.Faces
            delegate: RemotePicture {
                required property real row
                required property int index
                objectName: "face" + index
                width: 96
                height: 96
                midx: row
            }
        }
        PointBoard {
            id: pointBoard
            screen: root.popup
            anchors { horizontalCenter: parent.horizontalCenter; bottom: faces.top; bottomMargin: 16 }
        }
    }

    component PointBoard: Rectangle {
        id: board
        property UIChatPartyPopup screen
        objectName: "pointBoard"
        width: content.implicitWidth + 64
        height: 96
        radius: height / 2
        color: Theme.chip
        scale: 1

        // The five minutes' points: the heart beats and the points won float up from the board.
        SequentialAnimation {
            objectName: "5minPoint"
            NumberAnimation { target: heart; property: "scale"; to: 1.5; duration: Theme.slow; easing.type: Easing.OutBack }
            NumberAnimation { target: heart; property: "scale"; to: 1; duration: Theme.slow; easing.type: Easing.InOutQuad }
        }
        ParallelAnimation {
            objectName: "5minPoint_text"
            NumberAnimation { target: floatingPoints; property: "y"; from: -8; to: -88; duration: 900; easing.type: Easing.OutQuad }
            NumberAnimation { target: floatingPoints; property: "opacity"; from: 1; to: 0; duration: 900; easing.type: Easing.InQuad }
        }
        BodyText {
            id: floatingPoints
            objectName: "textPointAni"
            x: content.x + points.x
            opacity: 0
            color: Theme.gold
            font.weight: Font.Bold
            style: Text.Outline
            styleColor: Qt.alpha(Theme.ink, 0.6)
            text: board.screen.pointText
        }
        RowLayout {
            id: content
            anchors.centerIn: parent
            spacing: 24

            Icon { id: heart; objectName: "iconPointAni"; name: "favorite"; size: 44; color: Theme.pink }
            BodyText {
                objectName: "onUserCountText"
                visible: board.screen.isEventCheck
                color: Theme.surface
                text: board.screen.onUserCountText
            }
            BodyText {
                id: points
                objectName: "pointText"
                visible: board.screen.isEventCheck
                color: Theme.gold
                font.weight: Font.Bold
                text: board.screen.pointText
            }
            Icon { visible: board.screen.isEventCheck; name: "schedule"; size: 40; color: Theme.mint }
            BodyText {
                objectName: "fiveTimerText"
                visible: board.screen.isEventCheck
                color: Theme.mint
                text: board.screen.fiveTimerText
            }
            BodyText {
                objectName: "totalTimerText"
                visible: board.screen.isEventCheck && text !== ""
                color: Theme.line
                font.pixelSize: Theme.captionSize
                text: board.screen.totalTimerText
            }
            Icon { visible: !board.screen.isEventCheck; name: "group"; size: 40; color: Theme.line }
            BodyText {
                objectName: "offUserCountText"
                visible: !board.screen.isEventCheck
                color: Theme.surface
                text: board.screen.offUserCountText
            }
        }
    }

    // The chat
    Rectangle {
        id: body
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: footer.top; topMargin: -8 }
        color: Theme.tint
        radius: Theme.radius

        // A tap on the chat puts the emoticon picker away.
        TapHandler { enabled: root.popup.bEmoOpen; onTapped: root.popup.HideEmoticonLayout() }
        RowList {
            id: list
            objectName: "chatScrollView"
            anchors { fill: parent; topMargin: 8 }
            spacing: 0
            model: root.popup.Rows
            // The newest rows, when one grows or shrinks once it has come (a photo loading, a link's card filling,
            // also under a line sent just after), are followed while the list is at its end, until the user moves the
            // list away from there.
            // Only those rows' own heights count: positioning makes rows elsewhere, whose estimated heights move the
            // content up and down again, and following each of those moves would never end.
            property bool sticking: true
            readonly property int followedCount: 3
            property var followedRows: []
            property var followedHeights: []
            onMovementStarted: sticking = false
            onMovementEnded: sticking = atYEnd
            onContentHeightChanged: {
                if (!sticking) return
                const rows = []
                const heights = []
                // Above the padding at the foot
                for (let index = Math.max(1, count - 1 - followedCount); index <= count - 2; ++index) {
                    const row = itemAtIndex(index)
                    rows.push(row)
                    heights.push(row ? row.height : 0)
                }
                const same = rows.length === followedRows.length
                             && rows.every((row, at) => row === followedRows[at] && heights[at] === followedHeights[at])
                if (same) return
                followedRows = rows
                followedHeights = heights
                positionViewAtEnd()
            }
            // What lies below the top of the view
            onContentYChanged: root.popup.ScrollOnValueChange(contentHeight - (contentY - originY))
            onHeightChanged: if (!root.popup.bScrollUpside) positionViewAtEnd()

            delegate: DelegateChooser {
                role: "kind"
                DelegateChoice { roleValue: "PaddingObject"; Item { width: list.width; height: 24 } }
                DelegateChoice { roleValue: "ChatMsgItemNoti"; NoticeRow { screen: root.popup; width: list.width } }
                DelegateChoice { roleValue: "ChatMsgItemAchievement"; NoticeRow { screen: root.popup; width: list.width; achievement: true } }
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

        // The pinned post of the star's notice board: a bar that can be put away to a button, and brought back
        Rectangle {
            id: noticeBar
            objectName: "noticeBar"
            readonly property real home: 24
            x: home
            y: 24
            width: parent.width - 48
            visible: BoardNotice.pinnedID !== "" && root.popup.noticeOpen
            height: 104
            radius: 32
            color: Theme.surface
            border { width: 3; color: Theme.line }

            NumberAnimation {
                objectName: "Notice_InAnimation"
                target: noticeBar; property: "x"; from: -noticeBar.width; to: noticeBar.home
                duration: Theme.slow; easing.type: Easing.OutCubic
            }
            NumberAnimation {
                objectName: "Notice_OutAnimation"
                target: noticeBar; property: "x"; from: noticeBar.home; to: -noticeBar.width
                duration: Theme.slow; easing.type: Easing.InCubic
            }
            RowLayout {
                anchors { fill: parent; leftMargin: 32; rightMargin: 8 }
                spacing: 16
                Icon { name: "push_pin"; color: Theme.pink }
                // A text wider than its mask runs through it, 100 units a second, from its right edge to past its left.
                Item {
                    id: noticeMask
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    BodyText {
                        id: noticeText
                        objectName: "noticeText"
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideNone
                        text: BoardNotice.pinnedText
                    }
                    NumberAnimation {
                        id: noticeMarquee
                        target: noticeText; property: "x"
                        from: noticeMask.width; to: -noticeText.width
                        duration: noticeText.width / 100 * 1000
                        loops: Animation.Infinite
                        running: noticeBar.visible && noticeText.width > noticeMask.width
                        onRunningChanged: if (!running) noticeText.x = 0
                    }
                    TapHandler { onTapped: BoardNotice.Open() }
                }
                IconButton { objectName: "closeNoticeButton"; text: "Hide"; glyph: "close"; onClicked: root.popup.OnClick_CloseNotice() }
            }
        }
        IconButton {
            objectName: "noticeButton"
            x: 24
            y: 24
            visible: BoardNotice.pinnedID !== "" && !root.popup.noticeOpen
            text: "Notice"
            glyph: "campaign"
            onClicked: root.popup.OnClick_NoticeBtn()
        }

        // Newer messages below
        Rectangle {
            objectName: "newMessageNotice"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
            visible: root.popup.newMessageName !== ""
            width: Math.min(parent.width - 96, notice.implicitWidth + 64)
            height: 88
            radius: height / 2
            color: Theme.primary

            RowLayout {
                id: notice
                anchors.centerIn: parent
                width: parent.width - 64
                spacing: 12

                BodyText { objectName: "newMessageName"; color: Theme.surface; font.weight: Font.Bold; text: root.popup.newMessageName }
                BodyText { Layout.fillWidth: true; color: Theme.surface; text: root.popup.newMessageText }
                Icon { name: "south"; size: 40; color: Theme.surface }
            }
            TapHandler { onTapped: root.popup.OnClick_MoveToLastMessage() }
        }
        IconButton {
            objectName: "moveToLastMessageButton"
            anchors { right: parent.right; bottom: parent.bottom; margins: 24; bottomMargin: root.popup.bEmoticonFieldOpen ? 420 : 24 }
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

        // Reactions rise from the bottom edge, each bubble from its own place about the area's middle
        Item {
            id: bubbles
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: 120 }
            width: 200
            height: parent.height

            Repeater {
                model: root.popup.Reactions
                ReactionRise { travel: bubbles.height; centre: bubbles.width / 2 }
            }
        }
    }

    component ReactionRise: Text {
        id: rising
        required property int index
        required property var row
        property real travel
        property real centre
        property int flown: 0

        // A new flight number sends the bubble up again; at the end it goes back to rest.
        onRowChanged: if (row.flight > flown) {
            flown = row.flight
            flight.restart()
        }
        Component.onCompleted: if (row.flight > 0) {
            flown = row.flight
            flight.restart()
        }

        objectName: "reactionBubble"
        x: centre + row.x - width / 2
        visible: flight.running
        font.family: Theme.iconFont
        font.pixelSize: 88
        textFormat: Text.PlainText
        color: [Theme.pink, Theme.pink, Theme.gold, Theme.primary, Theme.mint][row.kind] ?? Theme.pink
        text: ["", "favorite", "sign_language", "sentiment_very_satisfied", "sentiment_very_dissatisfied"][row.kind] ?? ""

        ParallelAnimation {
            id: flight
            onFinished: root.popup.ReturnReactionObject(rising.index)
            NumberAnimation { target: rising; property: "y"; from: rising.travel - 120; to: rising.travel * 0.25; duration: 1800; easing.type: Easing.OutQuad }
            NumberAnimation { target: rising; property: "opacity"; from: 1; to: 0; duration: 1800; easing.type: Easing.InQuad }
            NumberAnimation { target: rising; property: "scale"; from: 0.6; to: 1.3; duration: 1800 }
        }
    }

    // The footer
    Rectangle {
        id: footer
        // The on-screen keyboard lifts it; the chat above shrinks to match.
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: root.popup.footerLift }
        height: column.implicitHeight + 48
        color: Theme.surface

        ColumnLayout {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
            spacing: 16

            RowLayout {
                Layout.fillWidth: true
                spacing: 16
                visible: root.popup.isReactionButtonOn

                Repeater {
                    model: [
                        { kind: 1, glyph: "favorite", name: "Heart", ink: Theme.pink },
                        { kind: 2, glyph: "sign_language", name: "Clap", ink: Theme.gold },
                        { kind: 3, glyph: "sentiment_very_satisfied", name: "Laugh", ink: Theme.primary },
                        { kind: 4, glyph: "sentiment_very_dissatisfied", name: "Surprise", ink: Theme.mint }
                    ]
                    IconButton {
                        required property var modelData
                        objectName: "reaction" + modelData.kind
                        text: modelData.name
                        glyph: modelData.glyph
                        ink: modelData.ink
                        onClicked: root.popup.OnClick_Reaction(modelData.kind)
                    }
                }
                Item { Layout.fillWidth: true }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 16

                IconButton {
                    objectName: "photoButton"
                    visible: root.popup.otherButtonsOn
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
                    objectName: "ChatInputField"
                    Layout.fillWidth: true
                    implicitHeight: 100
                    fill: Theme.tint
                    maximumLength: Limits.chatMessage
                    placeholderText: "Say something nice…"
                    text: root.popup.inputText
                    onTextEdited: root.popup.InputFieldOnvalueChange(text)
                    onActiveFocusChanged: activeFocus ? root.popup.OnBegineEdit() : root.popup.OnEndEdit()
                    onAccepted: root.popup.OnClick_SendInputfieldText()
                }
                IconButton {
                    objectName: "sendButton"
                    visible: root.popup.isSendButtonOn
                    text: "Send"
                    glyph: "send"
                    fill: Theme.primary
                    ink: Theme.surface
                    onClicked: root.popup.OnClick_SendInputfieldText()
                }
            }
            EmoticonPicker {
                Layout.fillWidth: true
                visible: root.popup.bEmoOpen
                screen: root.popup
            }
        }
    }

    // Confetti over everything when the party reaches a mark
    Item {
        objectName: "confetti"
        parent: root.popup.confettiOverPopups ? root.popup.rootCanvas : root
        z: root.popup.confettiOverPopups ? 1000 : 0
        anchors.fill: parent
        visible: root.popup.confettiOn

        Repeater {
            model: root.popup.confettiOn ? 48 : 0
            Rectangle {
                id: piece
                required property int index
                width: 18 + (index % 3) * 6
                height: width * 1.6
                radius: 4
                rotation: index * 37
                color: [Theme.pink, Theme.gold, Theme.mint, Theme.primary][index % 4]
                x: (index * 173) % root.width
                NumberAnimation on y { from: -80 - (piece.index % 8) * 90; to: root.height + 40; duration: 2600 + (piece.index % 5) * 500; loops: Animation.Infinite }
                RotationAnimation on rotation { from: piece.index * 37; to: piece.index * 37 + 360; duration: 1500; loops: Animation.Infinite }
            }
        }
    }

    // A joined user, a user who left, or a mark the party reached
    component NoticeRow: Item {
        id: noticeRow
        required property var row
        property UIChatPartyPopup screen
        property bool achievement

        height: pill.height + 24

        Rectangle {
            id: pill
            anchors.centerIn: parent
            width: Math.min(noticeRow.width - 96, label.implicitWidth + 64)
            height: label.implicitHeight + 24
            radius: height / 2
            color: noticeRow.achievement ? (noticeRow.row.celebrating ? Theme.gold : "#FF8FB1") : Qt.alpha(Theme.muted, 0.14)

            SequentialAnimation on scale {
                running: noticeRow.achievement && noticeRow.row.celebrating
                loops: Animation.Infinite
                NumberAnimation { to: 1.06; duration: 400 }
                NumberAnimation { to: 1; duration: 400 }
            }
            CaptionText {
                id: label
                objectName: "notiText"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 64)
                horizontalAlignment: Text.AlignHCenter
                color: noticeRow.achievement ? Theme.ink : Theme.muted
                font.weight: noticeRow.achievement ? Font.Bold : Font.Normal
                text: noticeRow.row.text
            }
        }
    }
}
