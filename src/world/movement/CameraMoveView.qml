import QtQuick
import Quovara

CameraMove {
    angles: Qt.vector3d(-17, 180, 0)
    mainCamera: camera
    positionObj: marker
    watchingObj: watching

    // Level while the rig has the pitch that it arrives with.
    SceneObject {
        angles: Qt.vector3d(17, 0, 0)

        SceneObject { id: marker; tag: "CameraPosition"; position: Qt.vector3d(0, 2.55, -6) }
        // Up and back, so that a screen ahead shows whole above the avatar's head.
        SceneObject { id: watching; position: Qt.vector3d(0, 4.6, -8.5); angles: Qt.vector3d(5, 0, 0) }
        MainCamera {
            id: camera
            position: Qt.vector3d(0, 2.55, -6)
            angles: Qt.vector3d(5.5, 0, 0)

            PlayerCamera { radius: 0.3 }
        }
    }
}
