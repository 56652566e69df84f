import QtQuick
import Quovara

PartyroomBoards {
    id: root

    SmartInfoBoardView {}
    StreamingTimerView {
        id: timer
        marker: "Timer"

        Surface {
            marker: "Timer"
            item: Item {
                width: 540
                height: 135
                BoardFace { anchors.fill: parent; visible: !timer.isActiveLook; icon: "schedule"; accent: Theme.gold; headline: "Off air" }
                StageReadout {
                    anchors.fill: parent
                    visible: timer.isActiveLook
                    objectName: "timerText"
                    label: "ON AIR"
                    value: timer.timerText
                    accent: Theme.danger
                }
            }
        }
    }
    StreamingPointBoardView {
        id: board
        objectName: "PointBoard"
        marker: "PointBoard"
        layout: boardFace

        Surface {
            marker: "PointBoard"
            item: PointBoardFace { id: boardFace; board: board; starName: root.starName }
        }
    }
    Surface {
        marker: "VitaMeter"
        tag: "VitaMeter"
        item: VitaMeterFace { meter: meter; fandomName: root.fandomName }

        VitaMeterView { id: meter }
    }
    // The same screen between events, when the meter is off
    Surface {
        marker: "VitaMeter"
        active: !meter.isShown
        item: BoardFace {
            height: 240
            icon: "bolt"
            accent: Theme.mint
            heading: root.fandomName + " vita"
            headline: "Resting"
            footer: "Lights up in an event"
        }
    }
    StreamingBoardsView {}
}
