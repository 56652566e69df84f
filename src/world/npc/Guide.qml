import QtQuick
import Quovara

// A guide at the marker of its name.
SceneObject {
    id: root
    required property string name
    required property string greeting
    property alias nPCType: guide.nPCType
    property real stature

    marker: name

    LobbyNPCAnim {
        id: guide
        objectName: root.name
        tag: "LobbyNPC"
        clips: "Guides/" + root.name
        basicState: "Idle01"

        FigurePart { source: "Guides/" + root.name }
        Collider { radius: 0.65; height: root.stature; centre: Qt.vector3d(0, root.stature / 2, 0) }
        NpcName { active: !guide.isSpeaking; text: root.name; color: Theme.gold; height: 0.27; position: Qt.vector3d(0, root.stature + 0.25, 0) }
        Pin {
            active: guide.isSpeaking
            position: Qt.vector3d(0, root.stature + 0.15, 0)
            minScale: 0.85
            item: Rectangle {
                width: words.width + 56
                height: words.height + 32
                radius: 32
                color: Theme.surface

                Rectangle { x: (parent.width - width) / 2; y: parent.height - 14; width: 22; height: 22; radius: 4; rotation: 45; color: parent.color }
                CaptionText { id: words; objectName: "guideGreeting"; anchors.centerIn: parent; text: root.greeting; color: Theme.ink; horizontalAlignment: Text.AlignHCenter }
            }
        }
    }
}
