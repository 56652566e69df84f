pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

BottomSheet {
    id: root
    required property UIChatPartyUserOptionPopup popup
    // What each slot says, in the order of the slots' numbers.
    readonly property var slotTexts: ({
        1: ["Make moderator", "shield", "slot1"],
        2: ["Make co-creator", "star", "slot2"],
        3: ["Add friend", "person_add", "slot3"],
        4: ["Profile", "account_circle", "slot4"],
        5: ["Unfriend", "person_remove", "slot5"],
        6: ["Block", "block", "slot6"],
        7: ["Report", "flag", "slot7"],
        8: ["Message", "chat", "slot8"],
        9: ["Mute", "volume_off", "slot9"],
        10: ["Kick out", "logout", "slot10"],
        12: ["Request sent", "schedule_send", "slot12"],
        13: ["Accept friend request", "how_to_reg", "slot13"]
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
                readonly property var look: root.slotTexts[modelData] ?? ["", "", ""]
                objectName: look[2]
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: 120
                fill: Theme.tint
                enabled: modelData !== 12
                text: look[0]
                leading: Icon { name: option.look[1]; color: Theme.primary }
                onClicked: root.popup.OnClick_Slot(option.modelData)
            }
        }
    }
    SecondaryButton { objectName: "closeButton"; Layout.fillWidth: true; text: "Close"; onClicked: root.popup.OnClick_Close() }
}
