import QtQuick
import Quovara

// A live party: its kind, "#star #fandom", title, starter with role mark, and how many are in. Anchored rather than
// laid out, so that a screenful of rows is made in little time.
BaseButton {
    id: root
    required property var row

    text: row.titleText
    implicitHeight: 216
    horizontalPadding: 32
    radius: 40
    fill: Theme.surface
    scale: down ? 0.99 : 1

    contentItem: Item {
        Rectangle {
            id: kind
            anchors.verticalCenter: parent.verticalCenter
            width: 128
            height: 128
            radius: 64
            color: root.row.partyType === 1 ? Qt.alpha(Theme.pink, 0.14) : Qt.alpha(Theme.primary, 0.12)
            Icon {
                anchors.centerIn: parent
                name: root.row.partyType === 1 ? "live_tv" : "forum"
                color: root.row.partyType === 1 ? Theme.pink : Theme.primary
                size: 64
            }
        }
        Rectangle {
            id: count
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            height: 72
            width: countRow.implicitWidth + 40
            radius: 36
            color: Theme.tint
            Row {
                id: countRow
                anchors.centerIn: parent
                spacing: 8
                Icon {
                    objectName: root.row.partyType === 1 ? "streamingCountIcon" : root.row.isFull ? "chatPartyIconForFull" : "chatPartyIconForNotFull"
                    name: root.row.partyType === 1 ? "group" : root.row.isFull ? "block" : "person_add"
                    color: root.row.isFull ? Theme.danger : Theme.primary
                    size: 36
                }
                CaptionText {
                    objectName: root.row.partyType === 1 ? "userCountTextForStreamingParty" : "talkerText"
                    anchors.verticalCenter: parent.verticalCenter
                    font.weight: Font.DemiBold
                    text: root.row.countText
                }
            }
        }
        Column {
            anchors { left: kind.right; leftMargin: 32; right: count.left; rightMargin: 32; verticalCenter: parent.verticalCenter }
            spacing: 4

            CaptionText { objectName: "starText"; width: parent.width; color: Theme.primary; text: root.row.starText }
            BodyText { objectName: "titleText"; width: parent.width; font.weight: Font.DemiBold; text: root.row.titleText }
            Row {
                width: parent.width
                spacing: 8
                Icon {
                    id: roleIcon
                    objectName: ["ambassadorIcon", "cocreatorIcon", "moderatorIcon"][root.row.role] ?? ""
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.row.role >= 0 && root.row.role <= 2
                    name: ["workspace_premium", "verified", "shield"][root.row.role] ?? ""
                    color: [Theme.gold, Theme.primary, Theme.mint][root.row.role] ?? Theme.muted
                    size: 36
                }
                CaptionText {
                    objectName: "userNameText"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - (roleIcon.visible ? roleIcon.width + parent.spacing : 0)
                    text: root.row.userNameText
                }
            }
        }
    }
}
