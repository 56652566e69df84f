import QtQuick
import QtQuick.Layouts
import Quovara

BottomSheet {
    id: root
    required property UIPicOptionPopup popup

    onDismissed: root.popup.OnClick_Close()

    ListRow { objectName: "saveButton"; Layout.fillWidth: true; text: "Save to gallery"; leading: Icon { name: "download"; color: Theme.primary }
        onClicked: root.popup.OnClick_Save() }
    ListRow { objectName: "reportButton"; Layout.fillWidth: true; text: "Report"; leading: Icon { name: "flag"; color: Theme.danger }
        onClicked: root.popup.OnClick_Report() }
    SecondaryButton { objectName: "closeButton"; Layout.fillWidth: true; text: "Cancel"; onClicked: root.popup.OnClick_Close() }
}
