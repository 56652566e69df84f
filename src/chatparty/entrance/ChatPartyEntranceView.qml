import QtQuick
import Quovara

// The doorway at the marker "ChatPartyEntrance", and its sign at "ChatPartySign".
ChatPartyEntrance {
    id: root
    objectName: "ChatPartyEntrance"
    marker: "ChatPartyEntrance"
    tag: "ChatPartyEntrance"
    trigger: volume

    Trigger { id: volume; size: Qt.vector3d(2.4, 3, 1); stopsRays: true }
    Surface {
        marker: "ChatPartySign"
        tag: "ChatPartyEntrance"
        item: ChatPartySignFace {
            face: root.face
            title: root.titleText
            reminder: root.reminderText
            count: root.talkerCountText
            hint: root.closedHint
        }

        Collider { size: Qt.vector3d(2.1, 1.4, 0.2) }
    }
}
