import QtQuick
import Quovara

Text3D {
    id: root
    required property string character
    // A short text shows on the far side of the ring as well, so that it can be read at any moment.
    required property bool repeated

    text: character
    height: 1.75

    Text3D { active: root.repeated; text: root.character; height: 1.75; position: Qt.vector3d(0, 0, 20); yaw: 180 }
}
