pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

// The notice board: About and Rules, the posts, and one post with its vote, likes and replies.
Item {
    id: root
    required property UIChatNotice panel

    anchors.fill: parent
    visible: panel.isShown

    Tabs {
        id: tabs
        objectName: "boardTabs"
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
        width: parent.width
        titles: ["Info", "Announcement"]
        current: root.panel.infoShown ? 0 : 1
        onSelected: index => index === 0 ? root.panel.OnClickInfo() : root.panel.OnClickAnnounce()
    }

    Item {
        id: body
        anchors { fill: parent; topMargin: tabs.height + 32 }

        // Info: About and Rules
        Flickable {
            id: info
            objectName: "infoView"
            anchors.fill: parent
            visible: root.panel.infoShown
            contentHeight: infoColumn.implicitHeight + 64
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            // Inset, so that the cards' shadows stay inside the clip.
            ColumnLayout {
                id: infoColumn
                x: 16
                y: 8
                width: parent.width - 32
                spacing: 32

                TextBlock {
                    objectName: "aboutLayout"
                    bodyName: "aboutDesc"
                    heading: "About"
                    body: root.panel.aboutText
                    editName: "aboutEdit"
                    onEdit: root.panel.OnClick_AboutEdit()
                }
                TextBlock {
                    objectName: "rulesLayout"
                    bodyName: "rulesDesc"
                    heading: "Rules"
                    body: root.panel.rulesText
                    editName: "rulesEdit"
                    onEdit: root.panel.OnClick_RuleEdit()
                }
            }
        }

        // Announcement: the posts
        RowList {
            id: list
            objectName: "noticeList"
            anchors.fill: parent
            visible: !root.panel.infoShown && !root.panel.postShown
            loading: root.panel.listLoading
            emptyText: "No posts yet"
            model: root.panel.posts
            bottomMargin: 200
            delegate: PostRow { width: list.width }
        }
        PrimaryButton {
            objectName: "addNoticeBtn"
            anchors { right: parent.right; bottom: parent.bottom; margins: 24 }
            visible: root.panel.canWrite && !root.panel.infoShown && !root.panel.postShown
            text: "Write"
            glyph: "edit"
            onClicked: root.panel.Onclick_AddNotice()
        }

        // One post
        Flickable {
            id: post
            objectName: "noticeBoard"
            anchors { fill: parent; bottomMargin: replyBar.height }
            visible: !root.panel.infoShown && root.panel.postShown
            contentHeight: postColumn.implicitHeight + 96
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: postColumn
                width: parent.width
                spacing: 32

                TextButton {
                    objectName: "PostBackButton"
                    text: "All posts"
                    glyph: "arrow_back"
                    onClicked: root.panel.OnClick_BackBtnInPost()
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 24
                    Item {
                        implicitWidth: 112
                        implicitHeight: 112
                        RemotePicture { anchors.fill: parent; radius: 56; midx: root.panel.writerMidx }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4
                        BodyText { objectName: "writerName"; Layout.fillWidth: true; text: root.panel.writerName; font.weight: Font.DemiBold; elide: Text.ElideRight }
                        CaptionText { objectName: "postDate"; text: root.panel.postDate }
                    }
                    IconButton {
                        objectName: "editButton"
                        visible: root.panel.canOption
                        text: "Post menu"
                        glyph: "more_vert"
                        onClicked: root.panel.OnClick_BoardOption()
                    }
                }
                BodyText {
                    objectName: "postText"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: root.panel.postText
                }
                Item {
                    objectName: "picImage"
                    Layout.fillWidth: true
                    visible: root.panel.postPicture !== ""
                    implicitHeight: picture.implicitHeight > 0 && picture.implicitWidth > 0
                                    ? Math.min(Math.max(width * picture.implicitHeight / picture.implicitWidth, 300), 3000) : 600
                    RemotePicture {
                        id: picture
                        anchors.fill: parent
                        radius: 32
                        source: root.panel.postPicture
                    }
                    TapHandler { onTapped: root.panel.OnClick_Picture() }
                }
                VoteArea { Layout.fillWidth: true; visible: root.panel.postType === 2 }
                RowLayout {
                    spacing: 16
                    IconButton {
                        objectName: "likeButton"
                        text: root.panel.liked ? "Unlike" : "Like"
                        glyph: root.panel.liked ? "favorite" : "favorite_border"
                        ink: Theme.pink
                        onClicked: root.panel.OnClick_Like()
                    }
                    BodyText { objectName: "likeCount"; text: root.panel.likeCountText; color: Theme.muted }
                }
                Rectangle { Layout.fillWidth: true; implicitHeight: 3; color: Theme.line }
                CaptionText { text: "Replies"; font.weight: Font.DemiBold; visible: replyRepeater.count > 0 }
                Repeater {
                    id: replyRepeater
                    model: root.panel.replies
                    delegate: ReplyRow { Layout.fillWidth: true }
                }
                CaptionText { visible: replyRepeater.count === 0; text: "No replies yet. Be the first!" }
            }
        }
        Rectangle {
            id: replyBar
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            visible: post.visible
            height: visible ? 160 : 0
            color: Theme.surface

            RowLayout {
                anchors.fill: parent
                spacing: 24
                InputField {
                    id: commentIF
                    objectName: "commentIF"
                    Layout.fillWidth: true
                    placeholderText: "Write a reply"
                    maximumLength: Limits.boardReply
                }
                IconButton {
                    objectName: "commentSendBtn"
                    text: "Send reply"
                    glyph: "send"
                    enabled: commentIF.text.trim() !== ""
                    onClicked: if (root.panel.OnClick_SendReplyWrite(commentIF.text)) commentIF.clear()
                }
            }
        }
    }

    component TextBlock: Card {
        id: block
        property string heading
        property string body
        property string editName
        property string bodyName
        signal edit

        Layout.fillWidth: true
        // A margin of 244 around the text, which counts as at least 400 high.
        implicitHeight: Math.max(blockBody.implicitHeight, 400) + 244

        ColumnLayout {
            id: blockColumn
            x: 48
            y: 48
            width: parent.width - 96
            spacing: 24
            RowLayout {
                Layout.fillWidth: true
                TitleText { Layout.fillWidth: true; text: block.heading }
                IconButton { objectName: block.editName; visible: root.panel.canWrite; text: "Edit " + block.heading; glyph: "edit"; onClicked: block.edit() }
            }
            BodyText { id: blockBody; objectName: block.bodyName; Layout.fillWidth: true; wrapMode: Text.Wrap; text: block.body }
        }
    }

    component PostRow: SlideRow {
        id: row
        required property var row
        required property int index

        objectName: "post" + index
        implicitHeight: content.implicitHeight
        openWidth: 400
        swipeable: root.panel.canSwipe
        clip: false
        onTapped: root.panel.OnClick_Row(row.row.boardID)

        actions: Row {
            anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
            width: -row.offset
            BaseButton {
                objectName: "editImage"
                width: parent.width / 2; height: parent.height
                radius: 0
                visible: row.row.own
                fill: Theme.primary; ink: Theme.surface
                text: "Edit"
                contentItem: Icon { name: "edit"; color: Theme.surface }
                onClicked: { row.close(); root.panel.OnClick_RowEdit(row.row.boardID) }
            }
            BaseButton {
                objectName: "deleteImage"
                width: row.row.own ? parent.width / 2 : parent.width; height: parent.height
                radius: 0
                fill: Theme.danger; ink: Theme.surface
                text: "Delete"
                contentItem: Icon { name: "delete"; color: Theme.surface }
                onClicked: { row.close(); root.panel.OnClick_RowDelete(row.row.boardID) }
            }
        }
        // Drawn once into a texture of its own and moved as one picture while the list scrolls: its lines of text
        // took the renderer longer each frame than the whole board around them. The texture has the pixels the row
        // is shown at, not its size in the layout, so that each frame samples no more of it than it shows.
        Rectangle {
            id: content
            objectName: "myRect"
            width: parent.width
            implicitHeight: Math.max(176, rowColumn.implicitHeight + 48)
            radius: 32
            color: Theme.surface
            layer.enabled: true
            layer.smooth: true
            layer.textureSize: CanvasScale.Pixels(Qt.size(width, height), CanvasScale.pixelsPerUnit)
            Accessible.role: Accessible.Button
            Accessible.name: row.row.text

            RowLayout {
                anchors { fill: parent; leftMargin: 24; rightMargin: 24 }
                spacing: 24
                ColumnLayout {
                    id: rowColumn
                    Layout.fillWidth: true
                    spacing: 8
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12
                        BodyText { objectName: "UserName"; text: row.row.userName; font.weight: Font.DemiBold; elide: Text.ElideRight; Layout.maximumWidth: 420 }
                        CaptionText { objectName: "timeText"; Layout.fillWidth: true; text: row.row.date; elide: Text.ElideRight }
                        Icon { objectName: "voteImage"; visible: row.row.type === 2; name: "poll"; color: Theme.primary }
                    }
                    BodyText {
                        objectName: "comment"
                        Layout.fillWidth: true
                        text: row.row.text
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                }
                Item {
                    objectName: "picImage"
                    visible: row.row.type === 1 && row.row.picture !== ""
                    implicitWidth: 128
                    implicitHeight: 128
                    RemotePicture { anchors.fill: parent; radius: 24; source: row.row.picture }
                }
            }
        }
    }

    component VoteArea: Card {
        id: vote
        implicitHeight: voteColumn.implicitHeight + 96
        color: Theme.tint

        ColumnLayout {
            id: voteColumn
            x: 48
            y: 48
            width: parent.width - 96
            spacing: 24

            TitleText { objectName: "voteTitle"; Layout.fillWidth: true; wrapMode: Text.Wrap; text: root.panel.voteTitle; font.pixelSize: Theme.bodySize + 4 }
            Repeater {
                model: root.panel.choices
                delegate: BaseButton {
                    id: choice
                    required property var row
                    required property int index
                    objectName: "choice" + index
                    Layout.fillWidth: true
                    implicitHeight: Math.max(120, choiceRow.implicitHeight + 32)
                    radius: 28
                    fill: Theme.surface
                    text: row.desc
                    onClicked: root.panel.OnClick_Content(row.voteID)

                    Rectangle {
                        objectName: "bar"
                        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
                        visible: choice.row.bResult
                        width: parent.width * choice.row.share * root.panel.barProgress
                        radius: 28
                        color: Qt.alpha(Theme.primary, 0.18)
                    }
                    contentItem: RowLayout {
                        id: choiceRow
                        spacing: 16
                        Icon {
                            name: (choice.row.bResult ? choice.row.bSelect : choice.row.picked) ? "check_circle" : "radio_button_unchecked"
                            color: Theme.primary
                        }
                        Item {
                            visible: choice.row.photoURL !== ""
                            implicitWidth: 96
                            implicitHeight: 96
                            RemotePicture { anchors.fill: parent; radius: 16; source: choice.row.photoURL }
                        }
                        BodyText { Layout.fillWidth: true; text: choice.row.desc; wrapMode: Text.Wrap }
                        CaptionText { visible: choice.row.bResult; text: choice.row.count + " people" }
                    }
                }
            }
            CaptionText { objectName: "participantText"; visible: root.panel.participantsShown; text: root.panel.participantsText }
            Item {
                Layout.fillWidth: true
                implicitHeight: voteButton.implicitHeight
                PrimaryButton {
                    id: voteButton
                    objectName: "voteButton"
                    width: parent.width
                    enabled: root.panel.voteButtonEnabled
                    text: root.panel.voteButtonText
                    onClicked: root.panel.OnClick_VoteButton()
                }
                // Until a choice is picked, the button takes no tap.
                InputBlocker { objectName: "voteCover"; anchors.fill: parent; visible: root.panel.voteCover && !root.panel.bVote }
            }
        }
    }

    component ReplyRow: Rectangle {
        id: reply
        required property var row
        required property int index
        objectName: "reply" + index
        implicitHeight: replyRow.implicitHeight + 48
        radius: 28
        color: held.pressed ? Theme.tint : Theme.surface

        RowLayout {
            id: replyRow
            x: 24
            y: 24
            width: parent.width - 48
            spacing: 24
            Item {
                Layout.alignment: Qt.AlignTop
                implicitWidth: 80
                implicitHeight: 80
                RemotePicture { anchors.fill: parent; radius: 40; midx: reply.row.midx }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                RowLayout {
                    spacing: 12
                    BodyText { text: reply.row.userName; font.weight: Font.DemiBold }
                    CaptionText { text: reply.row.date }
                }
                BodyText { objectName: "descText"; Layout.fillWidth: true; wrapMode: Text.Wrap; text: reply.row.desc }
            }
        }
        HeldPress { id: held; onHeld: root.panel.OnHold_Reply(reply.index) }
    }
}
