import QtQuick
import Quovara

// The camera of the profile windows: the whole avatar on its podium.
CreateCharacterCamera {
    fieldOfView: 24
    angles: Qt.vector3d(6, 0, 0)
    bodyView: Qt.vector3d(0, 2.0, -9.2)
    headView: Qt.vector3d(0, 2.46, -6)
    maleHeadView: Qt.vector3d(0, 2.22, -5.2)
}
