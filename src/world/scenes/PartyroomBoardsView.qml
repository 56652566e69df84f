import QtQuick
import Quovara

PartyroomBoards {
    id: root

    Surface {
        marker: "InfoBoard"
        tag: "SmartInfoObject"
        item: BoardFace {
            height: 360
            icon: "star"
            accent: Theme.gold
            heading: "The party room of"
            headline: root.starName
            footer: root.ambassadorName ? "Ambassador " + root.ambassadorName : "Home of " + root.fandomName
        }

        Collider { size: Qt.vector3d(3.6, 2.4, 1) }
    }
    Surface {
        marker: "Timer"
        item: BoardFace { height: 135; icon: "schedule"; accent: Theme.gold; headline: "Off air" }
    }
    Surface {
        marker: "PointBoard"
        item: BoardFace { height: 300; icon: "favorite"; accent: Theme.pink; heading: "Watch together,"; headline: "earn vita"; footer: "for " + root.starName }
    }
    Surface {
        marker: "VitaMeter"
        tag: "VitaMeter"
        item: VitaMeterFace { meter: meter; fandomName: root.fandomName }

        VitaMeterView { id: meter }
    }
}
