pragma ComponentBehavior: Bound
import QtQuick
import Quovara

// The photos of the chat, three to a row.
FullPage {
    id: root
    required property UIChatPhotoPopup popup

    title: "Photos"
    onBack: root.popup.OnClick_Back()

    RowGrid {
        id: grid
        objectName: "photoGrid"
        anchors.fill: parent
        cellWidth: width / 3
        cellHeight: cellWidth
        model: root.popup.Photos

        delegate: Item {
            id: cell
            required property var row
            required property int index
            objectName: "photo" + index
            width: grid.cellWidth
            height: grid.cellHeight

            RemotePicture {
                objectName: "photoImage"
                anchors { fill: parent; margins: 6 }
                radius: 16
                source: cell.row.photoURL
            }
            TapHandler { onTapped: root.popup.OnClick_Image(cell.index) }
        }
    }
    EmptyState {
        objectName: "emptyImage"
        anchors.centerIn: parent
        visible: root.popup.emptyImage
        text: "No photos in this chat yet."
    }
}
