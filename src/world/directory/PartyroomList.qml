pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Quovara

// One of the directory's lists. Coming to rest at its end, by drag, flick or wheel, asks for the next page.
RowList {
    id: root
    required property PartyroomListPopup popup
    required property PagedRowModel rooms
    readonly property real gap: atXEnd ? footerItem.width : 0

    function rest() {
        popup.OnDraging(gap)
        popup.OnEndDrag()
    }

    anchors.fill: parent
    orientation: ListView.Horizontal
    spacing: 24
    model: rooms
    loading: popup.LoadingStatus === PartyroomListPopup.WaitRefresh
    onVisibleChanged: positionViewAtBeginning()
    onGapChanged: if (dragging) popup.OnDraging(gap)
    onDragEnded: rest()
    onMovementEnded: rest()

    header: Item { objectName: "PaddingObject"; width: 48 }
    delegate: PartyroomContent {
        required property int index

        height: root.height - 32
        onClicked: root.popup.OnClick_Content(index)
    }
    footer: Item {
        objectName: "LoadingDotsHorizontalLoad"
        width: root.rooms.canLoadMore ? root.popup.tipWidth : 48
        height: root.height

        LoadingDots { anchors.centerIn: parent; visible: root.rooms.canLoadMore }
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
