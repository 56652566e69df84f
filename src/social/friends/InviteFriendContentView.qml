import QtQuick
import Quovara

// A friend in the search of direct messages: a tap opens the conversation.
FriendsUserContent {
    id: root
    onClicked: content.OnClick_Content()

    InviteFriendContent { id: content; midx: root.row.midx }
}
