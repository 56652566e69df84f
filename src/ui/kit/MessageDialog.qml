import QtQuick
import QtQuick.Layouts
import Quovara

// The one dialog for telling or asking: a title, a plain message and one or two buttons.
DialogCard {
    id: root
    property alias title: titleText.text
    property alias titleName: titleText.objectName
    property alias message: messageText.text
    property alias messageName: messageText.objectName
    property alias markup: markupText.markup  // a message with bold or coloured words, in place of `message`
    property real lineSpacing: 0.9
    property string okText
    property alias cancelText: cancelButton.text  // empty: no cancel button

    signal accepted
    signal rejected

    TitleText {
        id: titleText
        objectName: "TitleText"
        Layout.fillWidth: true
        visible: text !== ""
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
    }
    BodyText {
        id: messageText
        objectName: "desc"
        Layout.fillWidth: true
        visible: text !== ""
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 8
        lineHeight: root.lineSpacing * 1.3
        color: titleText.visible ? Theme.muted : Theme.ink
    }
    RichText {
        id: markupText
        objectName: "markup"
        Layout.fillWidth: true
        visible: markup !== ""
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 8
        lineHeight: root.lineSpacing * 1.3
    }
    RowLayout {
        Layout.topMargin: 8
        spacing: 24

        SecondaryButton {
            id: cancelButton
            objectName: "cancelButton"
            Layout.fillWidth: true
            visible: text !== ""
            onClicked: root.rejected()
        }
        PrimaryButton {
            objectName: "okButton"
            Layout.fillWidth: true
            text: root.okText || "OK"
            onClicked: root.accepted()
        }
    }
}
