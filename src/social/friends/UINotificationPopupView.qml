pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

// The inbox: friend requests, chat-party invitations, and news, in a panel from the right.
Scrim {
    id: root
    required property UINotification popup

    onClicked: root.popup.OnClickBackBtn()

    Card {
        anchors { top: parent.top; bottom: parent.bottom; right: parent.right; margins: 24 }
        width: 1200
        color: Theme.tint
        transform: Translate { Ease on x { from: 400; to: 0; duration: Theme.slow } }

        InputBlocker {}
        ColumnLayout {
            anchors { fill: parent; margins: 40 }
            spacing: 24

            RowLayout {
                TitleText { Layout.fillWidth: true; text: "Notifications" }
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
                titles: ["Requests", "Invitations", "News"]
                glyphs: ["person_add", "celebration", "campaign"]
                current: root.popup.type
                onSelected: index => root.popup.OnClick_Menu(index)
            }
            RowLayout {
                objectName: "allRequestsInteractiveButtons"
                visible: root.popup.allRequestsInteractiveButtons
                spacing: 16
                CaptionText { Layout.fillWidth: true; text: root.popup.requests.count + " waiting for your answer" }
                TextButton { objectName: "ignoreAllButton"; text: "Ignore all"; onClicked: root.popup.OnClick_InteractivetAll(false) }
                TextButton { objectName: "acceptAllButton"; text: "Accept all"; onClicked: root.popup.OnClick_InteractivetAll(true) }
            }
            RowList {
                objectName: "reqFriendScroll"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: root.popup.type === 0
                model: root.popup.requests
                emptyText: "No friend requests right now"
                delegate: FriendRequestContent {
                    width: ListView.view.width
                    onAccepted: root.popup.OnClick_Accept(index)
                    onIgnored: root.popup.OnClick_Ignore(index)
                }
            }
            RowList {
                objectName: "inviteChatScroll"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: root.popup.type === 1
                model: root.popup.invitations
                loading: !root.popup.isInviteListLoaded
                emptyText: "No invitations yet"
                delegate: ChatroomInviteContent {
                    width: ListView.view.width
                    onAccepted: root.popup.OnClick_AcceptInvite(index)
                    onIgnored: root.popup.OnClick_IgnoreInvite(index)
                }
            }
            Item {
                objectName: "quovNotiScroll"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: root.popup.type === 2
                EmptyState { anchors.centerIn: parent; text: "News from Quovara will show here" }
            }
        }
    }
}
