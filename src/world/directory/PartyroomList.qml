pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Quovara

// One of the directory's lists. Coming to rest at its end, by drag, flick or wheel, asks for the next page.
RowList {
    id: root
    required property PartyroomListPopup popup
    required property PagedRowModel rooms

    function pull() { popup.OnDraging(atXEnd ? rightMargin : 0) }
    function rest() {
        pull()
        popup.OnEndDrag()
    }

    anchors.fill: parent
    orientation: ListView.Horizontal
    spacing: 24
    leftMargin: 48
    rightMargin: rooms.canLoadMore ? popup.tipWidth : leftMargin
    model: rooms
    loading: popup.LoadingStatus === PartyroomListPopup.WaitRefresh
    onVisibleChanged: { positionViewAtBeginning(); contentX = originX - leftMargin }
    onAtXEndChanged: if (dragging) pull()
    onDragEnded: rest()
    onMovementEnded: rest()

    delegate: PartyroomContent {
        required property int index

        height: root.height - 32
        onClicked: root.popup.OnClick_Content(index)
    }

    LoadingDots {
        objectName: "LoadingDotsHorizontalLoad"
        parent: root.contentItem
        x: root.originX + root.contentWidth + (root.rightMargin - width) / 2
        y: root.height / 2 - height
        visible: root.rooms.canLoadMore
    }

    T.ScrollBar.horizontal: ScrollThumb {
        horizontalPadding: 48
        onPressedChanged: if (!pressed) root.rest()
    }

    // A plain wheel turns only vertically.
    WheelHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: event => root.flick(event.angleDelta.y * 14 - root.horizontalVelocity / 2, 0)
    }
}
