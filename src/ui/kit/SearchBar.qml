import QtQuick
import Quovara

// Listen to onTextChanged: the clear button changes the text too.
InputField {
    id: root

    glyph: "search"
    rightPadding: 104
    maximumLength: Limits.searchWord

    IconButton {
        objectName: "clearButton"
        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        visible: root.text !== ""
        text: "Clear"
        glyph: "close"
        fill: "transparent"
        ink: Theme.muted
        onClicked: root.clear()
    }
}
