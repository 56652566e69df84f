import QtQuick
import Quovara

UISpeechBubble {
    id: bubble

    minScale: 0.7

    item: Item {
        objectName: "UISpeechBubble"
        width: balloon.width
        height: balloon.height + 56  // clears the name plate

        Rectangle {
            id: balloon
            width: Math.max(96, label.contentWidth + 56)
            height: label.height + 32
            radius: 36
            color: Theme.surface
            transformOrigin: Item.Bottom
            Ease on scale { from: 0.6; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }

            Rectangle {
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
                width: 24
                height: 24
                radius: 4
                rotation: 45
                color: parent.color
            }
            BodyText {
                id: label
                objectName: "speechText"
                anchors.centerIn: parent
                width: 480
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 3
                font { pixelSize: 32; weight: Font.Medium }
                text: bubble.speechText
            }
        }
    }
}
