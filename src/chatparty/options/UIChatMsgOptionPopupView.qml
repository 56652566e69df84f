import QtQuick
import QtQuick.Layouts
import Quovara

BottomSheet {
    id: root
    required property UIChatMsgOptionPopup popup

    onDismissed: root.popup.OnClick_Exit()

    ListRow { objectName: "copyButton"; Layout.fillWidth: true; text: "Copy"; leading: Icon { name: "content_copy"; color: Theme.primary }
        onClicked: root.popup.OnClick_Copy() }
    ListRow { objectName: "reportButton"; Layout.fillWidth: true; visible: root.popup.showsReport; text: "Report"
        leading: Icon { name: "flag"; color: Theme.danger }
        onClicked: root.popup.OnClick_Report() }
    ListRow { objectName: "deleteButton"; Layout.fillWidth: true; visible: root.popup.showsDelete; text: "Delete for everyone"
        leading: Icon { name: "delete"; color: Theme.danger }
        onClicked: root.popup.OnClick_Delete() }
    SecondaryButton { objectName: "closeButton"; Layout.fillWidth: true; text: "Cancel"; onClicked: root.popup.OnClick_Exit() }
}
