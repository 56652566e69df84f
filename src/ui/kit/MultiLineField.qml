import QtQuick
import QtQuick.Templates as T
import Quovara

// Text of several lines, at most `maximumLength` characters. `placeholderText` is also its accessible name.
T.TextArea {
    id: root
    property int maximumLength: 2000

    implicitWidth: 560
    implicitHeight: Math.max(Theme.buttonHeight * 2, contentHeight + topPadding + bottomPadding)
    padding: 32
    wrapMode: TextEdit.Wrap
    textFormat: TextEdit.PlainText
    color: Theme.ink
    placeholderTextColor: Theme.muted
    selectionColor: Theme.primary
    selectedTextColor: Theme.surface
    selectByMouse: true
    font.family: Theme.bodyFont
    font.pixelSize: Theme.bodySize
    Accessible.name: placeholderText

    onTextChanged: if (length > maximumLength) remove(maximumLength, length)

    background: Rectangle {
        radius: 32
        color: Theme.surface
        border.width: 3
        border.color: root.activeFocus ? Theme.primary : Theme.line

        BodyText {
            anchors { fill: parent; margins: root.padding }
            visible: root.text === "" && root.preeditText === ""
            color: root.placeholderTextColor
            wrapMode: Text.Wrap
            font: root.font
            text: root.placeholderText
        }
    }
}
