import QtQuick
import Quovara

// A child of the figure. While it is active it takes over, and shows the finished look as a portrait.
SceneObject {
    active: false

    ProfileCamera { fieldOfView: 24; position: Qt.vector3d(0, 1.6, 5.2); yaw: 180 }
}
