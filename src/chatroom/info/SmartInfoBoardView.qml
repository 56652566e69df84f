import QtQuick
import Quovara

// The info board of a party room at the marker "InfoBoard": the star and four figures; it lights when one comes near.
SmartInfoBoard {
    id: root
    objectName: "SmartInfoBoard"
    marker: "InfoBoard"
    tag: "SmartInfoObject"
    trigger: volume

    Trigger { id: volume; size: Qt.vector3d(4.2, 3, 3.2); centre: Qt.vector3d(0, 1.5, 1.4) }
    Surface {
        objectName: "InfoBoardFace"
        marker: "InfoBoard"
        tag: "SmartInfoObject"
        item: SmartInfoBoardFace { board: root }

        Collider { size: Qt.vector3d(3.6, 3, 1) }
    }
}
