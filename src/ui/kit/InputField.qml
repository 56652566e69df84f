import QtQuick
import QtQuick.Templates as T
import Quovara

// One line of text. `placeholderText` is also its accessible name.
T.TextField {
    id: root
    property string glyph
    property bool invalid
    property color fill: invalid ? Qt.tint(Theme.surface, Qt.alpha(Theme.danger, 0.1)) : Theme.surface

    implicitWidth: 560
    implicitHeight: Theme.buttonHeight
    leftPadding: glyph ? 104 : 40
    rightPadding: 40
    verticalAlignment: TextInput.AlignVCenter
    color: Theme.ink
    placeholderTextColor: Theme.muted
    selectionColor: Theme.primary
    selectedTextColor: Theme.surface
    selectByMouse: true
    font.family: Theme.bodyFont
    font.pixelSize: Theme.bodySize
    Accessible.name: placeholderText

    background: Rectangle {
        radius: height / 2
        color: root.fill
        border.width: 3
        border.color: root.invalid ? Theme.danger : root.activeFocus ? Theme.primary : Theme.line

        Icon { x: 36; anchors.verticalCenter: parent.verticalCenter; name: root.glyph; color: root.placeholderTextColor }
        BodyText {
            anchors { fill: parent; leftMargin: root.leftPadding; rightMargin: root.rightPadding }
            verticalAlignment: Text.AlignVCenter
            visible: root.text === "" && root.preeditText === ""
            color: root.placeholderTextColor
            font: root.font
            text: root.placeholderText
        }
    }
}
