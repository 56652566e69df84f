pragma ComponentBehavior: Bound
import QtQuick
import Quovara

// The live chat beside the big screen: white lines on a dark, see-through board, the newest at the top.
StreamingScreenChat {
    id: root
    marker: "ScreenChat"
    tag: "StreamingScreenChat"

    Surface {
        marker: "ScreenChat"
        transparent: true
        item: Rectangle {
            width: 600
            height: 900
            radius: 40
            color: Qt.alpha(Theme.ink, 0.9)
            border { width: 3; color: Qt.alpha(root.isActiveLook ? Theme.pink : Theme.line, 0.6) }

            Row {
                id: header
                x: 32
                y: 28
                spacing: 16

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 22
                    height: 22
                    radius: 11
                    color: root.isActiveLook ? Theme.danger : Theme.muted
                }
                TitleText { text: root.isActiveLook ? "Live Party Chat" : "Live Party Chat · off air"; color: Theme.surface; font.pixelSize: 48 }
            }
            ListView {
                objectName: "ScreenChat"
                anchors { fill: parent; topMargin: 104; leftMargin: 28; rightMargin: 28; bottomMargin: 28 }
                clip: true
                spacing: 14
                interactive: false
                model: root.lines

                delegate: Row {
                    id: line
                    required property var row

                    width: ListView.view.width
                    spacing: 10

                    Rectangle {
                        visible: line.row.badge !== ""
                        width: 52
                        height: 52
                        radius: 26
                        color: Theme.gold
                        Icon { anchors.centerIn: parent; name: line.row.badge; size: 36; color: Theme.ink }
                    }
                    RichText {
                        objectName: "ScreenChatText"
                        width: line.width - (line.row.badge !== "" ? 62 : 0)
                        color: Theme.surface
                        font.pixelSize: 40
                        markup: line.row.markup
                    }
                }
            }
        }
    }
}
