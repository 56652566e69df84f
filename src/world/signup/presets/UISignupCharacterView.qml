import QtQuick
import Quovara

// The slots: front, right, back, left.
UISignUpCharacter {
    SceneObject { position: Qt.vector3d(0, 0, 0) }
    SceneObject { position: Qt.vector3d(3.7, 0, 4.5) }
    SceneObject { position: Qt.vector3d(0, 0, 9) }
    SceneObject { position: Qt.vector3d(-3.7, 0, 4.5) }
}
