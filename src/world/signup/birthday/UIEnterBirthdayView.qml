import QtQuick
import QtQuick.Layouts
import Quovara

SignUpPage {
    id: root
    required property UIEnterBirthday popup

    step: 0
    picture: "Images/Spots/Birthday"
    title: "When is your birthday?"

    FieldButton {
        objectName: "dateButton"
        Layout.fillWidth: true
        glyph: "event"
        text: "Tap to pick the date"
        valueName: "txtLog"
        valueColor: "black"
        value: root.popup.txtLog
        onClicked: root.popup.OnDatePicker()
    }
    Column {
        Layout.fillWidth: true
        spacing: 8

        BodyText {
            objectName: "descText"
            anchors.horizontalCenter: parent.horizontalCenter
            color: root.popup.descColor
            text: `You must be ${root.popup.limitAge} or older to join.`
        }
        CaptionText { anchors.horizontalCenter: parent.horizontalCenter; text: "Other Quovs never see your birthday." }
    }
    PrimaryButton {
        objectName: "ContinueBtn"
        Layout.fillWidth: true
        enabled: root.popup.txtLog !== ""
        ink: "#F5F5FA"
        text: "Continue"
        onClicked: root.popup.OnClick_Continue()
    }
}
