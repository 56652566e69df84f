import QtQuick
import Quovara

// Stands at the marker "CafeTable<chatIndex>".
CafeChatTable {
    id: root
    objectName: "CafeTable" + chatIndex
    marker: "CafeTable" + chatIndex
    radius: 2.4
    centre: Qt.vector3d(0, 1, 0)
    reservTMP: reservation
    nameTMP: title
    tapToCreateTMP: create
    tapToJoinTMP: join
    chatIcon: icon
    textProRoot: texts

    component Sign: Text3D { active: false; height: 0.28; minDistance: 9 }

    // The hints hang before the parasol, over the heads, from wherever they are seen.
    BillboardFX {
        Sign { id: create; objectName: root.objectName + "Hint"; text: "Tap to create a chat"; color: Theme.gold; position: Qt.vector3d(0, 2.95, -2) }
        Sign { id: join; text: "Tap to join"; color: Theme.gold; position: Qt.vector3d(0, 2.95, -2) }
        Surface { id: icon; active: false; source: "Images/Emblem"; size: Qt.size(0.6, 0.6); transparent: true; yaw: 180; position: Qt.vector3d(0, 1.5, -0.4) }
        SceneObject {
            id: texts
            position: Qt.vector3d(0, 1.7, -0.4)

            Sign { id: reservation }
            Sign { id: title }
        }
    }
}
