import QtQuick
import QtQuick.Layouts
import Quovara

DialogCard {
    id: root
    required property UIEnterYoutubeURLPopup popup

    TitleText { Layout.alignment: Qt.AlignHCenter; text: "Paste a video link" }
    InputField {
        objectName: "InputField"
        Layout.fillWidth: true
        glyph: "link"
        focus: true
        invalid: root.popup.showsWarning
        placeholderText: "A link to a video"
        text: root.popup.inputText
        onTextEdited: root.popup.OnTextEdited(text)
        onAccepted: root.popup.OnClick_Confirm()
    }
    CaptionText {
        objectName: "WarningText"
        Layout.fillWidth: true
        visible: root.popup.showsWarning
        color: Theme.danger
        wrapMode: Text.Wrap
        text: "That link names no video. Copy it from the video's page and try again."
    }
    RowLayout {
        spacing: 24
        SecondaryButton { objectName: "CancelBtn"; Layout.fillWidth: true; text: "Cancel"; onClicked: root.popup.ExitPopup() }
        PrimaryButton { objectName: "ConfirmBtn"; Layout.fillWidth: true; text: "Preview"; enabled: root.popup.inputText !== ""; onClicked: root.popup.OnClick_Confirm() }
    }
}
