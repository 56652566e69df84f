import QtQuick
import QtQuick.Layouts
import Quovara

// A scheduled party: time, kind, "#star #fandom", title, preview, author, and the bell with its count, edit or join.
BaseButton {
    id: root
    required property var row

    signal noti
    signal join
    signal edit

    text: row.titleText
    implicitHeight: 296
    horizontalPadding: 32
    radius: 40
    fill: Theme.surface
    scale: down ? 0.99 : 1

    contentItem: RowLayout {
        spacing: 32

        ColumnLayout {
            Layout.preferredWidth: 168
            Layout.alignment: Qt.AlignTop
            spacing: 12
            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 112
                Layout.preferredHeight: 112
                radius: 56
                color: root.row.partyType === 1 ? Qt.alpha(Theme.pink, 0.14) : Qt.alpha(Theme.primary, 0.12)
                Icon {
                    objectName: root.row.partyType === 1 ? "streamingPartyIcon" : "chatPartyIcon"
                    anchors.centerIn: parent
                    name: root.row.partyType === 1 ? "live_tv" : "forum"
                    color: root.row.partyType === 1 ? Theme.pink : Theme.primary
                    size: 56
                }
            }
            CaptionText {
                objectName: "timeText"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                font.weight: Font.DemiBold
                color: Theme.ink
                text: root.row.timeText
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            CaptionText { objectName: "starText"; Layout.fillWidth: true; color: Theme.primary; text: root.row.starText; elide: Text.ElideRight }
            BodyText { objectName: "titleText"; Layout.fillWidth: true; font.weight: Font.DemiBold; text: root.row.titleText; elide: Text.ElideRight }
            CaptionText { objectName: "descText"; Layout.fillWidth: true; text: root.row.descText; elide: Text.ElideRight; maximumLineCount: 2; wrapMode: Text.Wrap }
            CaptionText { objectName: "userNameText"; Layout.fillWidth: true; color: Theme.muted; text: "by " + root.row.userNameText; elide: Text.ElideRight }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignVCenter
            spacing: 8
            IconButton {
                objectName: root.row.afterNoti ? "afterNotiImage" : "beforeNotiImage"
                Layout.alignment: Qt.AlignHCenter
                visible: root.row.beforeNoti || root.row.afterNoti
                text: root.row.afterNoti ? "Unsubscribe" : "Subscribe"
                glyph: root.row.afterNoti ? "notifications_active" : "notifications_none"
                fill: root.row.afterNoti ? Theme.primary : Theme.tint
                ink: root.row.afterNoti ? Theme.surface : Theme.primary
                onClicked: root.noti()
            }
            IconButton {
                objectName: "editImage"
                Layout.alignment: Qt.AlignHCenter
                visible: root.row.edit
                text: "Edit"
                glyph: "edit"
                onClicked: root.edit()
            }
            IconButton {
                objectName: "joinImage"
                Layout.alignment: Qt.AlignHCenter
                visible: root.row.join
                text: "Join"
                glyph: "login"
                fill: Theme.mint
                ink: Theme.surface
                onClicked: root.join()
            }
            CaptionText {
                objectName: "countText"
                Layout.alignment: Qt.AlignHCenter
                font.weight: Font.DemiBold
                text: root.row.countText
            }
        }
    }
}
