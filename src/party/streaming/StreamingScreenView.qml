import QtQuick
import Quovara

// The big screen: its idle picture, the party's video in a lit frame, and the dots while a video loads.
StreamingScreen {
    id: root
    objectName: "StreamingScreen"
    marker: "BigScreen"
    tag: "StreamingScreen"
    player: video
    board: partyLook
    defaultImage: idle
    reminderImage: reminder

    Collider { size: Qt.vector3d(11.2, 6.3, 0.2) }
    Surface { id: idle; objectName: "idleScreen"; marker: "BigScreen"; source: "Images/Screens/PartyIdle" }
    Surface { id: reminder; objectName: "reminderScreen"; marker: "BigScreen"; source: "Images/Screens/Reminder"; active: false }
    SceneObject {
        id: partyLook
        active: false

        Surface {
            marker: "BigScreen"
            position: Qt.vector3d(0, 0, -0.02)
            item: Rectangle {
                width: 1024
                height: 576
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.primary }
                    GradientStop { position: 0.5; color: Theme.pink }
                    GradientStop { position: 1; color: Theme.gold }
                }
                Rectangle { anchors { fill: parent; margins: 14 } color: Theme.ink }
            }
        }
        VideoPlayer {
            id: video
            objectName: "BigScreen"
            marker: "BigScreen"
            size: Qt.size(10.7, 6.02)
            withSound: true
            playsOutOfView: true
        }
        Surface {
            marker: "BigScreen"
            position: Qt.vector3d(0, 0, 0.03)
            size: Qt.size(2.4, 0.6)
            transparent: true
            active: root.LoadingDots
            item: Item {
                width: 240
                height: 60
                LoadingDots { anchors.centerIn: parent }
            }
        }
    }
}
