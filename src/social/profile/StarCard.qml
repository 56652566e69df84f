import QtQuick
import QtQuick.Layouts
import Quovara

// A star of a profile: its picture, name and fandom, and what follows them.
Card {
    id: root
    property alias starIndex: picture.starIndex
    property alias showsPicture: picture.visible
    property alias pictureRevision: picture.revision
    property alias title: titleLabel.text
    property alias starName: nameLabel.text
    property alias fandom: fandomLabel.text
    property string nameObject: "ultimateStarText"
    default property alias trailing: trailingSlot.data

    implicitHeight: 208

    RowLayout {
        anchors { fill: parent; margins: 24 }
        spacing: 24

        RemotePicture { id: picture; implicitWidth: 160; implicitHeight: 160; radius: 32 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            CaptionText { id: titleLabel; font.bold: true; color: Theme.primary }
            TitleText { id: nameLabel; objectName: root.nameObject; Layout.fillWidth: true; font.pixelSize: 44; elide: Text.ElideRight; maximumLineCount: 1 }
            CaptionText { id: fandomLabel; objectName: "fandomName"; Layout.fillWidth: true; elide: Text.ElideRight }
        }
        RowLayout { id: trailingSlot; spacing: 16 }
    }
}
