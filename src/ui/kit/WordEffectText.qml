pragma ComponentBehavior: Bound
import QtQuick
import Quovara

// A plain sentence in which only the listed words move: each word of `text` that one of `words` (space-separated
// lists) holds bounces in that list's colour of `accents`; the rest stays still in `color`.
Flow {
    id: root
    property string text
    property var words: []
    property var accents: []
    property color color: Theme.surface
    property font font: Qt.font({ family: "Quicksand", weight: Font.Bold, pixelSize: Theme.bodySize })

    spacing: root.font.pixelSize * 0.28

    function effectOf(word) {
        for (let i = 0; i < root.words.length; ++i)
            if (String(root.words[i]).split(" ").indexOf(word) >= 0) return i
        return -1
    }

    Repeater {
        model: root.text === "" ? [] : root.text.split(" ").filter(word => word !== "")

        Text {
            id: word
            required property string modelData
            required property int index
            readonly property int effect: root.effectOf(modelData)

            text: modelData
            textFormat: Text.PlainText
            font: root.font
            color: effect >= 0 ? root.accents[effect] ?? root.color : root.color
            transformOrigin: Item.Bottom

            SequentialAnimation on scale {
                running: word.effect >= 0 && word.visible
                loops: Animation.Infinite
                PauseAnimation { duration: 80 * word.index }
                NumberAnimation { from: 1; to: 1.18; duration: 220; easing.type: Easing.OutQuad }
                NumberAnimation { from: 1.18; to: 1; duration: 260; easing.type: Easing.InQuad }
                PauseAnimation { duration: 900 }
            }
        }
    }
}
