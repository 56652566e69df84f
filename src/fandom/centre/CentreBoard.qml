pragma ComponentBehavior: Bound
import QtQuick
import Quovara

// A hologram board: 60 by 120 canvas units, 40 to a world unit, drawn at 8 pixels a unit, in the frame of its model.
QuoviteCenterHologramInfoBoard {
    id: board
    tag: "QuoviteCenterHologramInfoBoard"
    active: false
    boardHeight: 120

    readonly property real px: 8

    Scenery { source: "Places/Centre/Board" }
    Surface {
        position: Qt.vector3d(0, 0, 0.02)
        size: Qt.size(60 / 40, board.boardHeight / 40)
        transparent: true
        doubleSided: true
        item: Rectangle {
            width: 60 * board.px
            height: board.boardHeight * board.px
            radius: 6 * board.px
            color: "#D81B1446"
            border.width: board.px / 2
            border.color: "#E08FE8FF"
            clip: true

            CaptionText {
                id: header
                objectName: "BoardHeader"
                x: 4 * board.px
                y: 2 * board.px
                width: parent.width - 8 * board.px
                height: 6.5 * board.px
                color: "#8FE8FF"
                font.pixelSize: 4 * board.px
                font.weight: Font.DemiBold
                verticalAlignment: Text.AlignVCenter
                text: board.productListShown ? "REWARDS" : "JUST REDEEMED"
            }
            RowList {
                objectName: "Content"
                anchors { fill: parent; topMargin: 9 * board.px }
                spacing: 0
                interactive: false
                contentY: board.contentOffset * board.px
                model: board.rows
                delegate: QuoviteCenterHologramInfoBoardContent { px: board.px; width: ListView.view.width }
            }
        }
    }
}
