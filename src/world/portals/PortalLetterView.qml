import QtQuick
import Quovara

Text3D {
    id: root
    required property string character
    // A short text shows on the far side of the ring as well, so that it can be read at any moment.
    required property bool repeated
    // Every letter has the same room, so Korean and emoji, which are square, are set smaller.
    readonly property real fontSize: character.charCodeAt(0) < 0x1100 ? 2 : 1.3

    text: character
    height: fontSize

    Text3D { active: root.repeated; text: root.character; height: root.fontSize; position: Qt.vector3d(0, 0, 20); yaw: 180 }
}
