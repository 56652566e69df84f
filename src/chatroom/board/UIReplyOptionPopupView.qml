import QtQuick
import QtQuick.Layouts
import Quovara

BottomSheet {
    id: root
    required property UIReplyOptionPopup popup

    onDismissed: root.popup.OnClick_Close()

    ListRow { objectName: "copyButton"; Layout.fillWidth: true; text: "Copy"; leading: Icon { name: "content_copy"; color: Theme.primary }
        onClicked: root.popup.OnClick_Copy() }
    ListRow { objectName: "deleteButton"; Layout.fillWidth: true; visible: root.popup.deleteButton; text: "Delete"; leading: Icon { name: "delete"; color: Theme.danger }
        onClicked: root.popup.OnClick_Delete() }
    ListRow { objectName: "reportButton"; Layout.fillWidth: true; visible: root.popup.reportButton; text: "Report"; leading: Icon { name: "flag"; color: Theme.danger }
        onClicked: root.popup.OnClick_Report() }
    SecondaryButton { objectName: "closeButton"; Layout.fillWidth: true; text: "Cancel"; onClicked: root.popup.OnClick_Close() }
}
