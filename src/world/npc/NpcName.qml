import QtQuick
import Quovara

// Plain letters, which tell an NPC from the users with their plates.
Text3D {
    position: Qt.vector3d(0, 2.45, 0)
    height: 0.22
    minDistance: 11
    maxDistance: 21
    color: Theme.tint
    facesCamera: true
}
