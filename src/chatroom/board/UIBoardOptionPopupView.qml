import QtQuick
import QtQuick.Layouts
import Quovara

Scrim {
    id: root
    required property UIBoardOptionPopup popup

    onClicked: popup.OnClick_Panel()

    Card {
        id: sheet
        objectName: "panelButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -radius }
        width: Math.min(1080, root.width)
        height: column.implicitHeight + 96 + radius
        transform: Translate { id: shift; y: 0 }

        InputBlocker {}
        ColumnLayout {
            id: column
            x: 48
            y: 48
            width: parent.width - 96
            spacing: 24
            ColumnLayout {
                objectName: "writterMenu"
                visible: root.popup.writterMenu
                Layout.fillWidth: true
                ListRow { objectName: "modifyButton"; Layout.fillWidth: true; text: "Modify"; leading: Icon { name: "edit"; color: Theme.primary }
                    onClicked: root.popup.OnClick_Modity() }
                ListRow { objectName: "deleteButton"; Layout.fillWidth: true; text: "Delete"; leading: Icon { name: "delete"; color: Theme.danger }
                    onClicked: root.popup.OnClick_Delete() }
            }
            ColumnLayout {
                objectName: "adminMenu"
                visible: root.popup.adminMenu
                Layout.fillWidth: true
                ListRow { objectName: "adminDeleteButton"; Layout.fillWidth: true; text: "Delete"; leading: Icon { name: "delete"; color: Theme.danger }
                    onClicked: root.popup.OnClick_Delete() }
            }
            BodyText { visible: !root.popup.writterMenu && !root.popup.adminMenu; text: "Nothing to do with this post"; color: Theme.muted }
        }
    }
    NumberAnimation { objectName: "BoardOptionPopupAnim"; target: shift; property: "y"; from: 400; to: 0; duration: Theme.slow; easing.type: Easing.OutCubic }
    NumberAnimation { objectName: "BoardOptionPopupCloseAnim"; target: shift; property: "y"; from: 0; to: sheet.height; duration: Theme.quick; easing.type: Easing.InCubic }
}
