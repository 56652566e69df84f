import QtQuick
import QtQuick.Layouts
import Quovara

// The invitation banner: the inviter and the party, accept or later; drag it up to send it away.
Item {
    id: root
    required property UIInviteChatNoti panel

    anchors.fill: parent

    Card {
        id: card
        objectName: "backGroundRect"
        x: (root.width - width) / 2
        y: root.height / 2 - root.panel.posY
        width: Math.min(root.width - 64, 1000)
        height: column.implicitHeight + 64
        color: Theme.ink

        InputBlocker {}
        DragHandler {
            target: null
            xAxis.enabled: false
            onActiveChanged: active ? root.panel.OnBeginDrag() : root.panel.OnEndDrag()
            onTranslationChanged: if (active) root.panel.OnDrag(-translation.y)
        }
        ColumnLayout {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 32 }
            spacing: 16

            RowLayout {
                spacing: 24
                Rectangle {
                    Layout.preferredWidth: 88
                    Layout.preferredHeight: 88
                    radius: 44
                    color: Qt.alpha(Theme.gold, 0.2)
                    Icon { anchors.centerIn: parent; name: root.panel.descText.indexOf("Co-creator") >= 0 || root.panel.descText.indexOf("Moderator") >= 0 ? "workspace_premium" : "celebration"; color: Theme.gold }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    RowLayout {
                        spacing: 12
                        BodyText { objectName: "userName"; Layout.maximumWidth: 360; elide: Text.ElideRight; color: Theme.surface; font.weight: Font.Bold; text: root.panel.userName }
                        CaptionText { objectName: "descText"; Layout.fillWidth: true; elide: Text.ElideRight; color: Qt.alpha(Theme.surface, 0.75); text: root.panel.descText }
                    }
                    BodyText { objectName: "chatRoomName"; Layout.fillWidth: true; elide: Text.ElideRight; color: Theme.gold; font.weight: Font.DemiBold; text: root.panel.chatRoomName }
                }
            }
            RowLayout {
                spacing: 16
                SecondaryButton { objectName: "checkLaterButton"; Layout.fillWidth: true; text: "Later"; onClicked: root.panel.OnClick_CheckLater() }
                PrimaryButton { objectName: "acceptButton"; Layout.fillWidth: true; text: "Join"; onClicked: root.panel.OnClick_AcceptJoin() }
            }
            Rectangle { Layout.alignment: Qt.AlignHCenter; width: 96; height: 8; radius: 4; color: Qt.alpha(Theme.surface, 0.3) }
        }
    }
}
