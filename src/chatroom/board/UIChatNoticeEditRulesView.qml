import QtQuick
import Quovara

FullPage {
    id: root
    required property UIChatNoticeEditRules popup

    anchors.fill: parent
    title: popup.titleText
    onBack: popup.Onclick_BackBtn()
    headerContent: PrimaryButton {
        objectName: "okButton"
        text: "Save"
        enabled: root.popup.okButton
        onClicked: root.popup.OnClick_OkBtn()
    }

    Flickable {
        anchors { fill: parent; margins: 48 }
        contentHeight: field.implicitHeight
        clip: true
        MultiLineField {
            id: field
            objectName: "inputField"
            width: parent.width
            placeholderText: "Write here"
            maximumLength: Limits.boardStarText
            text: root.popup.startText
            onTextChanged: root.popup.OnValueChange(text)
        }
    }
}
