pragma ComponentBehavior: Bound
import QtQuick
import Quovara

InputBlocker {
    id: root
    required property BlockTransition panel

    Item {
        id: grid
        objectName: "ParentObject"
        anchors.centerIn: parent
        width: 1920
        height: 1080
        rotation: root.panel.angle

        Repeater {
            model: root.panel.tileCount

            Rectangle {
                id: tile
                required property int index
                readonly property int column: index % root.panel.Columns
                readonly property int row: Math.floor(index / root.panel.Columns)
                readonly property int place: root.panel.PlaceInOrder(index)

                x: column * grid.width / root.panel.Columns
                y: row * grid.height / root.panel.Rows
                width: grid.width / root.panel.Columns + 1  // overlaps, so that no seam shows when scaled
                height: grid.height / root.panel.Rows + 1
                color: Theme.dusk((row * 2 + column * 0.6) / 25)
                opacity: place < root.panel.revealedCount ? 1 : 0
                scale: 0.4 + 0.6 * opacity
                Behavior on opacity { Ease { duration: Theme.slow } }

                Icon {
                    anchors.centerIn: parent
                    visible: root.panel.HasSparkle(tile.index)
                    name: tile.place % 3 === 0 ? "favorite" : tile.place % 3 === 1 ? "music_note" : "auto_awesome"
                    size: 40
                    color: Qt.alpha(Theme.surface, 0.14)
                }
            }
        }
    }
    Item {
        id: stars
        objectName: "StarImage"
        anchors.fill: parent
        opacity: 0

        Image {
            x: -root.panel.starOffset * sourceSize.width
            width: parent.width + sourceSize.width
            height: parent.height
            source: "stars.svg"
            fillMode: Image.Tile
            horizontalAlignment: Image.AlignLeft
        }
    }
    ContentImage {
        anchors.centerIn: parent
        width: 720
        path: "Images/Logo"
        opacity: root.panel.revealedCount === root.panel.Columns * root.panel.Rows ? 1 : 0
        Behavior on opacity { Ease {} }
    }
    NumberAnimation { objectName: "TransitionStarFadeInAnimation"; target: stars; property: "opacity"; to: 1; duration: 300 }
    NumberAnimation { objectName: "TransitionStarFadeOutAnimation"; target: stars; property: "opacity"; to: 0; duration: 300 }
}
