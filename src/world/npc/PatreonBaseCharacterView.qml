import QtQuick
import Quovara

PatreonCharacter {
    nameText: name

    NpcName { id: name }
    Collider { size: Qt.vector3d(0.8, 2.2, 0.6); centre: Qt.vector3d(0, 1.1, 0) }
}
