import QtQuick
import Quovara

// Says what is live in a party room; hidden when nothing is.
Rectangle {
    id: root
    property bool chat
    property bool streaming

    objectName: "LiveObject"
    visible: chat || streaming
    implicitWidth: marks.width + 32
    implicitHeight: 48
    radius: height / 2
    color: Theme.danger

    Row {
        id: marks
        anchors.centerIn: parent
        spacing: 8

        CaptionText { text: "LIVE"; color: Theme.surface; font.bold: true }
        Icon { objectName: "streamingLiveImage"; visible: root.streaming; name: "play_circle"; size: 32; color: Theme.surface }
        Icon { objectName: "chatLiveImage"; visible: root.chat; name: "forum"; size: 32; color: Theme.surface }
    }
}
