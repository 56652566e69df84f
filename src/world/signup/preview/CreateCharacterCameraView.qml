import QtQuick
import Quovara

CreateCharacterCamera {
    fieldOfView: 24
    angles: Qt.vector3d(7, 0, 0)
    bodyView: Qt.vector3d(0, 2.17, -9.6)
    headView: Qt.vector3d(0, 2.46, -6)
    maleHeadView: Qt.vector3d(0, 2.22, -5.2)
}
