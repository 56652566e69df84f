pragma ComponentBehavior: Bound
import QtQuick
import Quovara

// The emoticon picked in a chat, before it is sent: a tap plays it again, the close button puts it away.
Card {
    id: field
    property CurrentChat screen

    objectName: "emoticonField"
    visible: field.screen.bEmoticonFieldOpen
    width: 360
    height: 360

    EmoticonPlayer {
        id: preview
        objectName: "emoticonPreview"
        anchors { fill: parent; margins: 40 }
        number: field.screen.tmp_emoNum
        TapHandler { onTapped: preview.Play() }
    }
    IconButton {
        objectName: "emoticonFieldClose"
        anchors { right: parent.right; top: parent.top; margins: 8 }
        text: "Close the emoticon"
        glyph: "close"
        onClicked: field.screen.OnClick_ExitButton()
    }
}
