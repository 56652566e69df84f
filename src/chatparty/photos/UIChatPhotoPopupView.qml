pragma ComponentBehavior: Bound
import QtQuick
import Quovara

// The photos of the chat, three to a row (four in landscape).
FullPage {
    id: root
    required property UIChatPhotoPopup popup

    title: "Photos"
    onBack: root.popup.OnClick_Back()

    RowGrid {
        id: grid
        objectName: "photoGrid"
        anchors.fill: parent
        cellHeight: cellWidth
        model: root.popup.Photos

        delegate: root.popup.isPortrait ? portraitCell : landscapeCell
        // Four to a row in landscape.
        cellWidth: width / (root.popup.isPortrait ? 3 : 4)
    }
    Component { id: portraitCell; ChatPhotoContent {} }
    Component { id: landscapeCell; L_ChatPhotoContent {} }

    component ChatPhotoContent: Item {
        id: cell
        required property var row
        required property int index
        property int inset: 6
        property int corner: 16
        objectName: "photo" + index
        width: grid.cellWidth
        height: grid.cellHeight

        RemotePicture {
            objectName: "photoImage"
            anchors { fill: parent; margins: cell.inset }
            radius: cell.corner
            source: cell.row.photoURL
        }
        TapHandler { onTapped: root.popup.OnClick_Image(cell.index) }
    }
    component L_ChatPhotoContent: ChatPhotoContent {
        inset: 4
        corner: 10
    }
    EmptyState {
        objectName: "emptyImage"
        anchors.centerIn: parent
        visible: root.popup.emptyImage
        text: "No photos in this chat yet."
    }
}
