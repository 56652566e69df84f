pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

// Three chat parties at a time to choose from.
DialogCard {
    id: root
    required property UISelectChatPopup popup

    cardWidth: 1200

    TitleText {
        objectName: "titleText"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.popup.titleText
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 16

        IconButton {
            objectName: "leftButton"
            visible: root.popup.arrows
            text: "Previous rooms"
            glyph: "chevron_left"
            onClicked: root.popup.OnClick_Left()
        }
        Repeater {
            model: root.popup.Rooms
            BaseButton {
                id: room
                required property var row
                required property int index
                objectName: "SelectChatRoomButton" + index
                Layout.fillWidth: true
                Layout.preferredHeight: 280
                text: row.roomTitle
                radius: Theme.radius
                onClicked: root.popup.OnClick_Room(index)

                background: Rectangle {
                    radius: Theme.radius
                    color: room.row.selected ? Qt.tint(Theme.surface, Qt.alpha(Theme.primary, 0.12)) : Theme.tint
                    border { width: 4; color: room.row.selected ? Theme.primary : "transparent" }
                }
                contentItem: ColumnLayout {
                    spacing: 8
                    BodyText { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; font.weight: Font.Bold; text: room.row.roomTitle }
                    CaptionText { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; color: Theme.primary; text: room.row.starName }
                    CaptionText { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; color: Theme.muted; text: room.row.fandomName }
                    RowLayout {
                        Layout.alignment: Qt.AlignHCenter
                        spacing: 8
                        Icon { name: "group"; size: 36; color: Theme.mint }
                        CaptionText { objectName: "countText"; text: room.row.countText }
                    }
                }
            }
        }
        IconButton {
            objectName: "rightButton"
            visible: root.popup.arrows
            text: "More rooms"
            glyph: "chevron_right"
            onClicked: root.popup.OnClick_Right()
        }
    }
    RowLayout {
        Layout.topMargin: 8
        spacing: 24

        TextButton { objectName: "previousButton"; text: "Back"; onClicked: root.popup.OnClick_Previous() }
        Item { Layout.fillWidth: true }
        SecondaryButton { objectName: "cancelButton"; text: "Cancel"; onClicked: root.popup.OnClick_Cancel() }
        PrimaryButton { objectName: "joinButton"; text: "Join"; onClicked: root.popup.OnClick_Join() }
    }
}
