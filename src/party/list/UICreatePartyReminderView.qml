import QtQuick
import QtQuick.Layouts
import Quovara

// The reminder form, in portrait: kind and star, date and time, title and preview.
FullPage {
    id: root
    required property UICreatePartyReminder popup

    title: root.popup.titleText
    onBack: root.popup.OnClick_Exit()

    Flickable {
        anchors.fill: parent
        contentHeight: form.implicitHeight + 96
        clip: true

        ColumnLayout {
            id: form
            x: 48
            y: 48
            width: parent.width - 96
            spacing: 24

            CaptionText { objectName: "starNameText"; Layout.fillWidth: true; color: Theme.primary; font.weight: Font.DemiBold; text: root.popup.starNameText; elide: Text.ElideRight }
            Row {
                spacing: 8
                Icon { name: "schedule"; color: Theme.muted; size: 40 }
                CaptionText { objectName: "timeText"; text: root.popup.timeText !== "" ? "Now " + root.popup.timeText : "" }
            }

            Card {
                objectName: "remindArea"
                visible: root.popup.remindArea
                Layout.fillWidth: true
                Layout.preferredHeight: when.implicitHeight + 64
                ColumnLayout {
                    id: when
                    x: 32
                    y: 32
                    width: parent.width - 64
                    spacing: 16
                    BodyText { font.weight: Font.DemiBold; text: "When" }
                    RowLayout {
                        spacing: 24
                        BaseButton {
                            objectName: "datePickerButton"
                            Layout.fillWidth: true
                            implicitHeight: Theme.buttonHeight
                            fill: Theme.tint
                            text: root.popup.dateIF
                            contentItem: Row {
                                spacing: 16
                                leftPadding: 24
                                Icon { name: "event"; color: Theme.primary; anchors.verticalCenter: parent.verticalCenter }
                                BodyText { objectName: "dateIF"; anchors.verticalCenter: parent.verticalCenter; text: root.popup.dateIF }
                            }
                            onClicked: root.popup.OnClick_Date()
                        }
                        BaseButton {
                            objectName: "timePickerButton"
                            Layout.fillWidth: true
                            implicitHeight: Theme.buttonHeight
                            fill: Theme.tint
                            text: root.popup.inputFieldTime
                            contentItem: Row {
                                spacing: 16
                                leftPadding: 24
                                Icon { name: "schedule"; color: Theme.primary; anchors.verticalCenter: parent.verticalCenter }
                                BodyText { objectName: "timeIF"; anchors.verticalCenter: parent.verticalCenter; text: root.popup.inputFieldTime + " KST" }
                            }
                            onClicked: root.popup.OnClick_Time()
                        }
                    }
                    CaptionText { Layout.fillWidth: true; wrapMode: Text.Wrap; text: "At least an hour from now." }
                }
            }

            BodyText { objectName: "nameTitle"; font.weight: Font.DemiBold; text: root.popup.nameTitle }
            InputField {
                id: titleField
                objectName: "titleIF"
                Layout.fillWidth: true
                maximumLength: Limits.reminderTitle
                placeholderText: root.popup.nameTitle
                text: root.popup.titleIF
                onTextEdited: root.popup.OnValueChange(text, infoField.text)
            }
            RowLayout {
                Layout.fillWidth: true
                BodyText { objectName: "preivewTitle"; Layout.fillWidth: true; font.weight: Font.DemiBold; text: root.popup.preivewTitle }
                CaptionText { objectName: "infoCountText"; text: root.popup.infoCountText }
            }
            InputField {
                id: infoField
                objectName: "infoIF"
                Layout.fillWidth: true
                maximumLength: Limits.reminderPreview
                placeholderText: root.popup.preivewTitle
                text: root.popup.infoIF
                onTextEdited: root.popup.OnValueChange(titleField.text, text)
            }
            PrimaryButton {
                objectName: "nextButton"
                Layout.fillWidth: true
                Layout.topMargin: 24
                enabled: root.popup.nextButton
                text: "Save"
                onClicked: root.popup.OnClick_Next()
            }
        }
    }

    DateSheet {
        objectName: "datePicker"
        anchors.fill: parent
        visible: root.popup.datePickerOpen
        // From the server's year on, as far as a platform's own date picker goes: a day too soon is refused on Save,
        // one past the server's limit by the server.
        firstYear: root.popup.nowYear
        lastYear: 2100
        year: root.popup.pickedYear
        month: root.popup.pickedMonth
        day: root.popup.pickedDay
        onChanged: (year, month, day) => root.popup.OnDateChanged(year, month, day, false)
        onPicked: (year, month, day) => root.popup.OnDateChanged(year, month, day, true)
    }
    TimeSheet {
        objectName: "timePicker"
        anchors.fill: parent
        visible: root.popup.timePickerOpen
        hour: root.popup.pickedHour
        minute: root.popup.pickedMinute
        onChanged: (hour, minute) => root.popup.OnTimeChanged(hour, minute, false)
        onPicked: (hour, minute) => root.popup.OnTimeChanged(hour, minute, true)
    }
}
