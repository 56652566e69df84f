pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

BottomSheet {
    id: root
    required property UIChatBlockManagePopup popup

    onDismissed: root.popup.OnClick_Exit()

    TitleText { Layout.fillWidth: true; text: "Muted and kicked out" }
    CaptionText { objectName: "countText"; text: root.popup.countText }
    RowList {
        id: list
        objectName: "blockList"
        Layout.fillWidth: true
        Layout.preferredHeight: 720
        model: root.popup.Rows
        emptyText: "Nobody is muted or kicked out."

        delegate: ListRow {
            id: entry
            required property var row
            objectName: "blocked_" + row.userName
            width: list.width
            text: row.userName
            leading: RemotePicture { width: 96; height: 96; source: entry.row.photoURL }
            onClicked: root.popup.OnClick_Manage(row.midxText)

            Badge { objectName: "stateText"; visible: entry.row.stateText !== ""; text: entry.row.stateText }
        }
    }
    SecondaryButton { objectName: "exitButton"; Layout.fillWidth: true; text: "Close"; onClicked: root.popup.OnClick_Exit() }
}
