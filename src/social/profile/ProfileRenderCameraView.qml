import QtQuick
import Quovara

// Moved to the avatar's head bone: its lens sits in front of the face, a little above the bone, framing head and shoulders.
SceneObject {
    Camera { fieldOfView: 24; position: Qt.vector3d(0, 0.2, -3.4) }
}
