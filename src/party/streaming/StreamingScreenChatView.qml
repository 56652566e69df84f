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

            Column {
                id: header
                x: 40
                y: 48

                Row {
                    spacing: 16

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 22
                        height: 22
                        radius: 11
                        color: root.isActiveLook ? Theme.danger : Theme.muted
                    }
                    TitleText { text: "Live Party Chat"; color: Theme.surface; font.pixelSize: 60 }
                }
                // Off air there are no lines, and the state has a line of its own at a size that reads.
                TitleText { visible: !root.isActiveLook; x: 38; text: "off air"; color: Theme.line; font.pixelSize: 48 }
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; top: header.bottom; margins: 40; topMargin: 24 }
                height: 3
                radius: 1.5
                color: Qt.alpha(Theme.surface, 0.16)
            }
            ListView {
                id: lines
                objectName: "ScreenChat"
                anchors { fill: parent; topMargin: 160; leftMargin: 36; rightMargin: 36; bottomMargin: 40 }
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
                        width: 64
                        height: 64
                        radius: 32
                        color: Theme.gold
                        Icon { anchors.centerIn: parent; name: line.row.badge; size: 44; color: Theme.ink }
                    }
                    RichText {
                        objectName: "ScreenChatText"
                        width: line.width - (line.row.badge !== "" ? 74 : 0)
                        color: Theme.surface
                        font.pixelSize: 54
                        markup: line.row.markup
                    }
                }
            }
            // The oldest lines fade out at the foot of the board rather than being cut through.
            Rectangle {
                anchors { left: lines.left; right: lines.right; bottom: lines.bottom }
                height: 120
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.alpha(Theme.ink, 0) }
                    GradientStop { position: 1; color: Theme.ink }
                }
            }
        }
    }
}
