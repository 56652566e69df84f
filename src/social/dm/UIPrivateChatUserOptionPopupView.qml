pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

// What to do with the peer of a conversation.
BottomSheet {
    id: root
    required property UIPrivateChatUserOptionPopup popup
    // Each button's text, icon and name, by its number; the name is also its handler's, after "OnClick_".
    readonly property var looks: ({
        0: ["Profile", "account_circle", "profile"],
        1: ["Add friend", "person_add", "addFriend"],
        2: ["Request sent", "schedule_send", "PendingFriend"],
        3: ["Accept friend request", "how_to_reg", "RecieveFriend"],
        4: ["Unfriend", "person_remove", "unfriend"],
        5: ["Block", "block", "block"],
        6: ["Report", "flag", "report"]
    })

    onDismissed: root.popup.OnClick_Close()

    TitleText {
        objectName: "userName"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: root.popup.userName
    }
    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: 16
        rowSpacing: 16

        Repeater {
            model: root.popup.buttons
            ListRow {
                id: option
                required property int modelData
                readonly property var look: root.looks[modelData] ?? ["", "", ""]
                objectName: look[2]
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: 120
                fill: Theme.tint
                text: look[0]
                leading: Icon { name: option.look[1]; color: Theme.primary }
                onClicked: root.popup["OnClick_" + option.look[2]]()
            }
        }
    }
    SecondaryButton { objectName: "closeButton"; Layout.fillWidth: true; text: "Close"; onClicked: root.popup.OnClick_Close() }
}
