import QtQuick
import QtQuick.Layouts
import Quovara

// A row of the streaming list: the still, the title and the address; the playing one on top, marked.
Rectangle {
    id: root
    required property var row

    signal pressed
    signal released

    objectName: "StreamingContent"
    implicitHeight: row.isPlaying ? 232 : 176
    radius: 32
    color: Theme.surface
    border { width: row.isPlaying ? 4 : 0; color: Theme.pink }

    RowLayout {
        anchors { fill: parent; margins: 20 }
        spacing: 28

        RemotePicture {
            Layout.preferredWidth: 240
            Layout.preferredHeight: 135
            source: root.row.thumbnail
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6

            RowLayout {
                visible: root.row.isPlaying
                spacing: 10
                Icon { name: root.row.isPaused ? "pause_circle" : "equalizer"; size: 36; color: Theme.pink }
                CaptionText { objectName: "PlayState"; text: root.row.isPaused ? "Paused" : "Now playing"; color: Theme.pink; font.weight: Font.DemiBold }
            }
            BodyText { objectName: "VideoTitle"; Layout.fillWidth: true; text: root.row.title; elide: Text.ElideRight; font.weight: Font.DemiBold }
            CaptionText { objectName: "VideoURL"; Layout.fillWidth: true; text: root.row.source; elide: Text.ElideMiddle }
        }
    }
    MouseArea {
        anchors.fill: parent
        preventStealing: false
        onPressed: root.pressed()
        onReleased: root.released()
    }
}
