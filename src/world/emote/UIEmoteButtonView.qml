import QtQuick
import Quovara

BaseButton {
    id: root
    required property var row
    property bool playing

    objectName: "UIEmoteButton"
    text: row.emoteTxt
    radius: 28
    fill: playing ? Theme.primary : Theme.tint
    ink: playing ? Theme.surface : Theme.ink
    onClicked: row.OnClick_Self()

    ContentImage {
        objectName: "emoteImg"
        anchors { fill: parent; margins: 4; bottomMargin: 40 }
        asynchronous: true
        scale: root.hovered ? 1.08 : 1
        path: root.row.emoteImg
        Behavior on scale { Ease {} }
    }
    CaptionText {
        objectName: "emoteTxt"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 4; bottomMargin: 10 }
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 18
        color: root.ink
        font { pixelSize: root.width > 160 ? 26 : 22; weight: Font.DemiBold }
        text: root.text
    }
}
