import QtQuick
import QtQuick.Layouts
import Quovara

// A modal card in the middle of the screen. Its children are laid out as a column.
Scrim {
    id: root
    property int cardWidth: 880
    property string picture  // resource path of an illustration that peeks over the top edge
    property real riseFrom: 0  // how far below its place the card starts, to slide up into it as it opens
    default property alias content: column.data

    Card {
        property real rise
        anchors.centerIn: parent
        anchors.verticalCenterOffset: (spot.visible ? 56 : 0) + rise
        NumberAnimation on rise { running: root.riseFrom !== 0; from: root.riseFrom; to: 0; duration: 500; easing.type: Easing.OutCubic }
        width: Math.min(root.cardWidth, root.width - 96)
        height: column.y + column.implicitHeight + 56
        Ease on scale { from: 0.92; to: 1; duration: Theme.slow }

        ContentImage {
            id: spot
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            visible: root.picture !== ""
            width: 280
            height: 280
            path: root.picture
        }
        ColumnLayout {
            id: column
            x: 56
            y: spot.visible ? 152 : 64
            width: parent.width - 2 * x
            spacing: 32
        }
    }
}
