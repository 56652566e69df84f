pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

// One photo over the whole screen: swipe to the next, pinch or double-tap to zoom, save or report it.
Rectangle {
    id: root
    required property UIChatImagePopup popup

    anchors.fill: parent
    color: Theme.ink

    InputBlocker {}
    ListView {
        id: photos
        readonly property PhotoRow shown: currentItem as PhotoRow
        objectName: "middleArea"
        anchors { fill: parent; topMargin: 160; bottomMargin: 200 }
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        boundsBehavior: Flickable.StopAtBounds
        interactive: !shown || shown.zoom <= 1
        model: root.popup.Photos
        currentIndex: root.popup.startIndex
        Component.onCompleted: positionViewAtIndex(root.popup.startIndex, ListView.Beginning)
        onCurrentIndexChanged: root.popup.SetImageData(currentIndex)

        delegate: PhotoRow {}
    }

    component PhotoRow: Item {
        id: row
        required property var row
        required property int index
        readonly property real zoom: picture.scale

        objectName: "ChatPhotoRawImage" + index
        width: photos.width
        height: photos.height
        clip: true

        RemotePicture {
            id: picture
            objectName: "currentChatImage"
            x: 0
            y: 0
            width: row.width
            height: row.height
            radius: 0
            fill: "transparent"
            source: row.row.photoURL
            Behavior on scale { Ease {} }
        }
        PinchHandler { objectName: "pinch"; target: picture; minimumScale: 1; maximumScale: 4; minimumRotation: 0; maximumRotation: 0 }
        DragHandler { target: picture; enabled: picture.scale > 1 }
        TapHandler {
            onDoubleTapped: {
                picture.scale = picture.scale > 1 ? 1 : 2
                picture.x = (row.width - picture.width) / 2
                picture.y = (row.height - picture.height) / 2
            }
        }
    }

    RowLayout {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 40 }
        spacing: 16

        IconButton { objectName: "exitButton"; text: "Close"; glyph: "close"; fill: Qt.alpha(Theme.surface, 0.15); ink: Theme.surface; onClicked: root.popup.OnClick_Exit() }
        TitleText { objectName: "userNameText"; Layout.fillWidth: true; color: Theme.surface; text: root.popup.userNameText }
        IconButton { objectName: "reportButton"; text: "Report"; glyph: "flag"; fill: Qt.alpha(Theme.surface, 0.15); ink: Theme.surface; onClicked: root.popup.OnClick_Report() }
    }
    RowLayout {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 56 }
        spacing: 24

        PrimaryButton { objectName: "downloadButton"; text: "Save"; enabled: !root.popup.saving; onClicked: root.popup.OnClick_Download() }
        Icon { objectName: "checkImage"; visible: root.popup.checkImage; name: "check_circle"; color: Theme.mint }
        Icon { objectName: "failImage"; visible: root.popup.failImage; name: "error"; color: Theme.danger }
    }
}
