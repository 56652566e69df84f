pragma ComponentBehavior: Bound
import QtQuick
import Quovara

// Stands in for the device's picker: the pictures of the gallery.
FullPage {
    id: root
    required property UIGalleryPickerPopup popup

    title: "Select a PNG image"
    onBack: root.popup.OnClick_Cancel()

    RowGrid {
        id: grid
        objectName: "galleryGrid"
        anchors.fill: parent
        cellWidth: width / 3
        cellHeight: cellWidth
        model: root.popup.Files

        delegate: BaseButton {
            id: file
            required property string row
            required property int index
            objectName: "file" + index
            width: grid.cellWidth
            height: grid.cellHeight
            text: "Picture " + (index + 1)
            radius: 16
            contentItem: Image {
                source: file.row
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                sourceSize.width: 360
                sourceSize.height: 360
            }
            onClicked: root.popup.OnClick_File(row)
        }
    }
    EmptyState { anchors.centerIn: parent; visible: grid.count === 0; text: "Your gallery has no pictures." }
}
