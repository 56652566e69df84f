pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

// Direct messages: the conversations, newest first, and a search among friends to start one.
FullPage {
    id: root
    required property UIPrivateChatListPopup popup

    title: "Messages"
    onBack: root.popup.OnClick_Exit()

    Connections {
        target: root.popup
        function onSearchCleared() { search.text = "" }
        function onListReset() { messageList.positionViewAtBeginning() }
    }

    ColumnLayout {
        anchors { fill: parent; margins: 32 }
        spacing: 24

        SearchBar {
            id: search
            objectName: "searchInputfield"
            Layout.fillWidth: true
            placeholderText: "Search your friends"
            onTextChanged: root.popup.OnValueChange(text)
        }
        RowList {
            id: messageList
            objectName: "messageListView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: !root.popup.isSearch
            spacing: 16
            model: root.popup.messageListView
            loading: !root.popup.isLoaded
            emptyText: "No messages yet. Search for a friend to say hi!"
            delegate: PrivateChatContent {
                width: ListView.view.width
                onTapped: root.popup.OnClick_Content(index)
                onHeld: root.popup.OnHold_Content(index)
            }
        }
        RowList {
            id: friendList
            objectName: "friendListView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.popup.isSearch
            spacing: 16
            model: root.popup.friendListView
            loading: root.popup.isMoreLoading
            emptyText: "No friend goes by that name"
            // A tap opens the conversation with that friend.
            delegate: InviteFriendContentView {
                width: ListView.view.width
                objectName: "searchFriend" + index
            }
            // A drag that ends with the end in view asks for the next page.
            onMovementEnded: if (atYEnd) root.popup.OnDragAction()

            LoadingDots {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
                visible: root.popup.isMoreLoading && friendList.count > 0
            }
        }
    }
}
