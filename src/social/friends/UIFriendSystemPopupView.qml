pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

// The friends window: a panel that slides in from the right over the world.
Scrim {
    id: root
    required property UIFriendSystem popup

    onClicked: root.popup.OnClickBackBtn()

    Card {
        id: panel
        anchors { top: parent.top; bottom: parent.bottom; right: parent.right; margins: 24 }
        width: 1200
        color: Theme.tint
        transform: Translate { Ease on x { from: 400; to: 0; duration: Theme.slow } }

        InputBlocker {}
        ColumnLayout {
            anchors { fill: parent; margins: 40 }
            spacing: 24

            RowLayout {
                spacing: 24
                Column {
                    Layout.fillWidth: true
                    TitleText { objectName: "mainText"; text: root.popup.mainText }
                    CaptionText {
                        visible: root.popup.tab === 0
                        text: root.popup.friendCountText + " friends  ·  " + root.popup.OnlineCountText + " online"
                    }
                }
                IconButton {
                    objectName: "backButton"
                    text: "Close"
                    glyph: "close"
                    fill: Theme.surface
                    onClicked: root.popup.OnClickBackBtn()
                }
            }
            Tabs {
                objectName: "tabs"
                Layout.fillWidth: true
                titles: ["Friends", "Blocked Users"]
                glyphs: ["group", "block"]
                current: root.popup.tab
                onSelected: index => index === 0 ? root.popup.OnClick_FriendList() : root.popup.OnClick_BlockUserList()
            }
            SearchBar {
                objectName: "inputField"
                Layout.fillWidth: true
                visible: root.popup.tab === 0
                placeholderText: "Search your friends"
                onTextChanged: root.popup.OnValueChange(text)
            }
            RowList {
                id: friendList
                objectName: "friendList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: root.popup.tab === 0 && !root.popup.isSearch
                model: root.popup.friends
                loading: root.popup.isMoreLoading
                emptyText: "No friends yet. Tap an avatar to say hi!"
                delegate: FriendsUserContent {
                    width: ListView.view.width
                    onClicked: root.popup.OnClick_Profile(index)
                }
                // A drag that ends with the end in view asks for more.
                onMovementEnded: if (atYEnd) root.popup.OnDragAction()
                onAtYEndChanged: if (atYEnd && !moving && visible) root.popup.OnDragAction()

                LoadingDots {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
                    visible: root.popup.isMoreLoading && friendList.count > 0
                }
            }
            RowList {
                id: searchList
                objectName: "searchList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: root.popup.tab === 0 && root.popup.isSearch
                model: root.popup.searchFriends
                loading: root.popup.isMoreLoading
                emptyText: "No friend goes by that name"
                delegate: FriendsUserContent {
                    width: ListView.view.width
                    onClicked: root.popup.OnClick_Profile(index)
                }
                onMovementEnded: if (atYEnd) root.popup.OnDragAction()
            }
            RowList {
                objectName: "blockList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: root.popup.tab === 1
                model: root.popup.blocked
                loading: !root.popup.isBlockListLoaded
                emptyText: "You haven't blocked anyone"
                delegate: ListRow {
                    id: blockRow
                    required property var row
                    required property int index
                    objectName: "blockRow" + index
                    width: ListView.view.width
                    text: row.cName
                    leading: RemotePicture { width: 96; height: 96; radius: 48; midx: blockRow.row.midx }
                    SecondaryButton {
                        objectName: "unblockButton"
                        text: "Unblock"
                        onClicked: root.popup.OnClick_UnBlock(blockRow.index)
                    }
                }
            }
        }
        // What to do with one friend
        Scrim {
            objectName: "friendOptionPopup"
            anchors.fill: parent
            visible: root.popup.optionShown
            onClicked: root.popup.SwitchfriendOption(false)

            Card {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }
                height: options.implicitHeight + 80
                InputBlocker {}
                ColumnLayout {
                    id: options
                    anchors { fill: parent; margins: 40 }
                    spacing: 16

                    TitleText {
                        objectName: "nameText"
                        Layout.fillWidth: true
                        text: root.popup.nameText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    GridLayout {
                        Layout.fillWidth: true
                        columns: 2
                        columnSpacing: 16
                        rowSpacing: 16

                        PrimaryButton {
                            objectName: "joinChatPartyButton"
                            Layout.fillWidth: true
                            Layout.columnSpan: 2
                            visible: root.popup.joinChatPartyButton
                            text: "Join their chat party"
                            onClicked: root.popup.OnClick_JoinToFriend()
                        }
                        PrimaryButton {
                            objectName: "joinPartyRoomButton"
                            Layout.fillWidth: true
                            Layout.columnSpan: 2
                            visible: root.popup.joinPartyRoomButton
                            text: "Join their party room"
                            onClicked: root.popup.OnClick_JoinToFriend()
                        }
                        SecondaryButton {
                            objectName: "messageButton"
                            Layout.fillWidth: true
                            text: "Message"
                            onClicked: root.popup.OnClick_SendDirectMessage()
                        }
                        SecondaryButton {
                            objectName: "profileButton"
                            Layout.fillWidth: true
                            text: "View profile"
                            onClicked: root.popup.OnClick_ViewProfile()
                        }
                        SecondaryButton {
                            objectName: "unfriendButton"
                            Layout.fillWidth: true
                            text: "Unfriend"
                            onClicked: root.popup.OnClick_DeleteFriend()
                        }
                        SecondaryButton {
                            objectName: "blockButton"
                            Layout.fillWidth: true
                            text: "Block"
                            ink: Theme.danger
                            onClicked: root.popup.OnClick_Block()
                        }
                    }
                }
            }
        }
    }
}
