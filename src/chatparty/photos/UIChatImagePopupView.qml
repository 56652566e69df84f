pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

// One photo over the whole screen: swipe to the next, pinch or double-tap to zoom, save or report it.
Rectangle {
    id: root
    required property UIChatImagePopup popup
    // Room left above and below the photos for the bars.
    property int topSpace: 160
    property int bottomSpace: 200

    anchors.fill: parent
    color: Theme.ink

    InputBlocker {}
    ListView {
        id: photos
        objectName: "photoList"
        anchors { fill: parent; topMargin: root.topSpace; bottomMargin: root.bottomSpace }
        orientation: ListView.Horizontal
        interactive: false  // the area below moves it
        model: root.popup.Photos
        currentIndex: root.popup.startIndex
        Component.onCompleted: positionViewAtIndex(root.popup.startIndex, ListView.Beginning)

        // Comes to rest on the photo nearest to where the finger left it, or on the next one once a fifth of the
        // way there.
        function snap() {
            const progress = contentX / width - currentIndex
            const target = Math.max(0, Math.min(count - 1, currentIndex + (progress > 0.2 ? 1 : progress < -0.2 ? -1 : 0)))
            settle.to = target * width
            settle.target = target
            settle.restart()
        }
        NumberAnimation on contentX {
            id: settle
            property int target
            running: false
            duration: Theme.slow
            easing.type: Easing.OutCubic
            onFinished: {
                const another = settle.target !== photos.currentIndex
                photos.currentIndex = settle.target
                area.OnSnapItemFinished(another)
                if (another) root.popup.SetImageData(settle.target)
            }
        }

        delegate: PhotoRow {}
    }
    ChatImagePopupMiddleArea {
        id: area
        objectName: "middleArea"
        anchors.fill: photos
        onFollow: dx => photos.contentX = Math.max(0, Math.min(photos.contentWidth - photos.width, photos.contentX - dx))
        onReleased: if (scrolling || photos.contentX !== photos.currentIndex * photos.width) photos.snap()
    }

    component PhotoRow: Item {
        id: row
        required property var row
        required property int index
        readonly property bool isShown: ListView.isCurrentItem
        readonly property size fitted: area.Fit(picture.textureSize, Qt.size(width, height))
        // The area zooms and pans the photo shown, at its size.
        Binding { when: row.isShown; target: area; property: "pictureSize"; value: row.fitted }

        objectName: "ChatPhotoRawImage" + index
        width: photos.width
        height: photos.height
        clip: true

        ChatPicture {
            id: picture
            objectName: "currentChatImage"
            width: row.fitted.width > 0 ? row.fitted.width : row.width
            height: row.fitted.height > 0 ? row.fitted.height : row.height
            x: (row.width - width) / 2 + (row.isShown ? area.offset.x : 0)
            y: (row.height - height) / 2 + (row.isShown ? area.offset.y : 0)
            scale: row.isShown ? area.zoom : 1
            radius: 0
            fill: "transparent"
            source: row.row.photoURL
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
