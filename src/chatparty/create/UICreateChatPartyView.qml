import QtQuick
import QtQuick.Layouts
import Quovara

DialogCard {
    id: root
    required property UICreateChatParty popup

    // One card at a time: the confirmation takes the form's place.
    visible: !root.popup.asking
    picture: "Images/Spots/Star"

    TitleText { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: "Open a Chat Party" }
    CaptionText {
        objectName: "starNameText"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        color: Theme.primary
        text: root.popup.starNameText
    }
    Row {
        Layout.alignment: Qt.AlignHCenter
        visible: root.popup.timeText !== ""
        spacing: 8
        Icon { name: "schedule"; color: Theme.muted; size: 40 }
        CaptionText { objectName: "timeText"; text: root.popup.timeText }
    }
    InputField {
        objectName: "titleIF"
        Layout.fillWidth: true
        maximumLength: Limits.chatPartyTitle
        placeholderText: "Give your Chat Party a title"
        text: root.popup.titleText
        onTextEdited: root.popup.OnValueChange(text)
    }
    CaptionText {
        objectName: "informationLabel"
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: root.popup.informationLabel
    }
    RowLayout {
        spacing: 24
        SecondaryButton { objectName: "exitButton"; Layout.fillWidth: true; text: "Cancel"; onClicked: root.popup.OnClick_Exit() }
        PrimaryButton {
            objectName: "nextButton"
            Layout.fillWidth: true
            enabled: root.popup.nextButton
            text: "Next"
            onClicked: root.popup.OnClick_Next()
        }
    }
}
