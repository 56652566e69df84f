import QtQuick
import Quovara

// Moved to the avatar's head bone: its lens sits a little below and in front of it, framing head and shoulders.
SceneObject {
    Camera { fieldOfView: 22; position: Qt.vector3d(0, -0.12, -2.1) }
}
