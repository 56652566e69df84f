pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

DialogCard {
    id: root
    required property UIBlockManagementPopup popup

    TitleText { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: "Restriction" }
    Repeater {
        model: [
            { state: 1, text: "Mute", name: "muteButton", mark: "muteSelectImage" },
            { state: 2, text: "Kick out", name: "kickButton", mark: "kickSelectImage" },
            { state: 0, text: "Lift the restriction", name: "unblockButton", mark: "unblockSelectImage" }
        ]
        ListRow {
            id: choice
            required property var modelData
            objectName: modelData.name
            Layout.fillWidth: true
            fill: root.popup.selected === modelData.state ? Theme.tint : Theme.surface
            text: modelData.text
            onClicked: root.popup.OnClick_SelectButton(modelData.state)

            Icon {
                objectName: choice.modelData.mark
                visible: root.popup.selected === choice.modelData.state
                name: "check_circle"
                color: Theme.primary
            }
        }
    }
    RowLayout {
        spacing: 24
        SecondaryButton { objectName: "cancelButton"; Layout.fillWidth: true; text: "Cancel"; onClicked: root.popup.OnClick_Exit() }
        PrimaryButton { objectName: "confirmButton"; Layout.fillWidth: true; text: "Confirm"; onClicked: root.popup.OnClick_Confirm() }
    }
}
