import QtQuick
import QtQuick.Layouts
import Quovara

// A live party: its kind, "#star #fandom", title, starter with role mark, and how many are in.
BaseButton {
    id: root
    required property var row

    text: row.titleText
    implicitHeight: 216
    horizontalPadding: 32
    radius: 40
    fill: Theme.surface
    scale: down ? 0.99 : 1

    contentItem: RowLayout {
        spacing: 32

        Rectangle {
            Layout.preferredWidth: 128
            Layout.preferredHeight: 128
            radius: 64
            color: root.row.partyType === 1 ? Qt.alpha(Theme.pink, 0.14) : Qt.alpha(Theme.primary, 0.12)
            Icon {
                anchors.centerIn: parent
                name: root.row.partyType === 1 ? "live_tv" : "forum"
                color: root.row.partyType === 1 ? Theme.pink : Theme.primary
                size: 64
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            CaptionText { objectName: "starText"; Layout.fillWidth: true; color: Theme.primary; text: root.row.starText; elide: Text.ElideRight }
            BodyText { objectName: "titleText"; Layout.fillWidth: true; font.weight: Font.DemiBold; text: root.row.titleText; elide: Text.ElideRight }
            RowLayout {
                spacing: 8
                Layout.fillWidth: true
                Icon {
                    objectName: ["ambassadorIcon", "cocreatorIcon", "moderatorIcon"][root.row.role] ?? ""
                    visible: root.row.role >= 0 && root.row.role <= 2
                    name: ["workspace_premium", "verified", "shield"][root.row.role] ?? ""
                    color: [Theme.gold, Theme.primary, Theme.mint][root.row.role] ?? Theme.muted
                    size: 36
                }
                CaptionText { objectName: "userNameText"; Layout.fillWidth: true; text: root.row.userNameText; elide: Text.ElideRight }
            }
        }
        Rectangle {
            Layout.preferredHeight: 72
            Layout.preferredWidth: countRow.implicitWidth + 40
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
    }
}
