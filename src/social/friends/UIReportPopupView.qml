pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Quovara

// The report form: one of five reasons, an optional comment, and Send.
DialogCard {
    id: root
    required property UIReportPopup popup
    readonly property var reasons: [
        "Spam or advertising",
        "Harassment or bullying",
        "Hateful words or symbols",
        "Sexual or violent content",
        "Something else"
    ]

    cardWidth: 1040
    picture: "Images/Spots/Error"

    RowLayout {
        TitleText { Layout.fillWidth: true; text: "Report" }
        IconButton {
            objectName: "closeButton"
            text: "Close"
            glyph: "close"
            onClicked: root.popup.OnClick_Close()
        }
    }
    CaptionText { Layout.fillWidth: true; Layout.topMargin: -24; text: "Why are you reporting this?" }
    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: 16
        rowSpacing: 16

        Repeater {
            model: root.reasons

            BaseButton {
                id: reason
                required property int index
                required property string modelData
                readonly property bool chosen: root.popup.selectImgae[index] === true

                objectName: "reasonButton" + (index + 1)
                Layout.fillWidth: true
                Layout.columnSpan: index === 4 ? 2 : 1
                implicitHeight: Theme.touchSize + 8
                radius: 24
                text: modelData
                fill: chosen ? Theme.tint : Theme.surface
                ink: Theme.ink
                contentItem: RowLayout {
                    spacing: 16
                    Icon {
                        objectName: "selectImgae" + (reason.index + 1)
                        name: reason.chosen ? "radio_button_checked" : "radio_button_unchecked"
                        color: reason.chosen ? Theme.primary : Theme.muted
                    }
                    BodyText { Layout.fillWidth: true; text: reason.modelData; elide: Text.ElideRight }
                }
                onClicked: root.popup.OnClick_Button(index + 1)

                Rectangle {
                    anchors.fill: parent
                    radius: reason.radius
                    color: "transparent"
                    border.width: 3
                    border.color: reason.chosen ? Theme.primary : Theme.line
                }
            }
        }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 200
        radius: 32
        color: Theme.surface
        border.width: 3
        border.color: comment.activeFocus ? Theme.primary : Theme.line

        T.TextArea {
            id: comment
            objectName: "comment"
            anchors { fill: parent; margins: 28 }
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            color: Theme.ink
            placeholderText: "Tell us more (optional)"
            placeholderTextColor: Theme.muted
            font.family: Theme.bodyFont
            font.pixelSize: Theme.bodySize
            Accessible.name: placeholderText
            onTextChanged: {
                if (length > 200) remove(200, length)
                root.popup.OnValueChange(text)
            }
        }
        CaptionText {
            objectName: "countText"
            anchors { right: parent.right; bottom: parent.bottom; margins: 20 }
            text: root.popup.countText
        }
    }
    PrimaryButton {
        objectName: "sendButton"
        Layout.fillWidth: true
        text: "Send report"
        enabled: root.popup.sendButton
        onClicked: root.popup.OnClick_Send()
    }
}
