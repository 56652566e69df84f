pragma ComponentBehavior: Bound
import QtQuick
import Quovara

// Stands in for the device's picker: the pictures of the gallery, and a file chooser for pictures from elsewhere.
FullPage {
    id: root
    required property UIGalleryPickerPopup popup

    title: "Select a PNG image"
    onBack: root.popup.OnClick_Cancel()
    headerContent: [
        IconButton {
            objectName: "browseButton"
            visible: !root.popup.browsing
            text: "Choose a file"
            glyph: "folder_open"
            onClicked: root.popup.OnClick_Browse()
        },
        IconButton {
            objectName: "upButton"
            visible: root.popup.browsing
            text: "Up a folder"
            glyph: "drive_folder_upload"
            onClicked: root.popup.OnClick_Up()
        }
    ]

    RowGrid {
        id: grid
        objectName: "galleryGrid"
        anchors.fill: parent
        visible: !root.popup.browsing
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
    Column {
        anchors.centerIn: parent
        visible: !root.popup.browsing && grid.count === 0
        spacing: 32

        EmptyState { anchors.horizontalCenter: parent.horizontalCenter; text: "Your gallery has no pictures." }
        SecondaryButton {
            objectName: "browseEmptyButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 560
            text: "Choose a file"
            onClicked: root.popup.OnClick_Browse()
        }
    }

    Item {
        anchors.fill: parent
        visible: root.popup.browsing

        CaptionText {
            id: where
            objectName: "folderText"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 48 }
            elide: Text.ElideLeft
            text: root.popup.folder + "  ·  folders, PNG and JPEG"
        }
        RowList {
            id: entries
            objectName: "chooserList"
            anchors { fill: parent; topMargin: where.height + 80; leftMargin: 48; rightMargin: 48 }
            model: root.popup.Entries
            emptyText: "No folders or pictures here"

            delegate: ListRow {
                id: entry
                required property var row
                required property int index
                objectName: "entry" + index
                width: entries.width
                text: row.name
                leading: Icon {
                    name: entry.row.isFolder ? "folder" : "image"
                    size: 56
                    color: entry.row.isFolder ? Theme.gold : Theme.primary
                }
                onClicked: root.popup.OnClick_Entry(index)
            }
        }
    }
}
