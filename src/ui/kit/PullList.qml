import QtQuick
import Quovara

// A vertical list that asks for more when it is pulled past its last row and let go. `pulled(gap)` follows the pull,
// in pixels past the end; `released()` comes when the finger lets go; the tip shows while more can come.
RowList {
    id: root
    property bool canLoadMore
    property bool tipShown: canLoadMore
    property bool tipRunning
    property int tipHeight: 200

    signal pulled(real gap)
    signal released

    boundsBehavior: Flickable.DragOverBounds
    bottomMargin: tipShown ? tipHeight : 0
    onContentYChanged: if (dragging) pulled(Math.max(0, contentY + height - (originY + contentHeight)))
    onDraggingChanged: if (!dragging) released()

    LoadingDots {
        objectName: "LoadingDotsVerticalLoad"
        parent: root.contentItem
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.originY + root.contentHeight + (root.tipHeight - height) / 2
        visible: root.tipShown && root.count > 0
        opacity: root.tipRunning ? 1 : 0.45
    }
}
