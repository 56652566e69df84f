import QtQuick
import Quovara

BodyText {
    required property FrameChecker panel

    width: parent.width
    text: panel.text
    color: "navy"
    font.pixelSize: Math.max(1, Math.floor(parent.height * 2 / 100))
}
