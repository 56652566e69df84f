import QtQuick
import Quovara

BaseCharacter {
    tag: "Player"
    namePosObj: namePos
    zoomCameraPivot: zoomPivot

    Body { kinematic: true }
    SceneObject { id: namePos; position: Qt.vector3d(0, 2.32, 0) }
    SceneObject { id: zoomPivot; position: Qt.vector3d(0, 1, 0) }
}
