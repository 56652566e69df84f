import QtQuick
import Quovara

CreateCharacterCamera {
    fieldOfView: 24
    angles: Qt.vector3d(7, 0, 0)
    bodyView: Qt.vector3d(0, 1.78, -7.8)
}
