import QtQuick
import Quovara

// An event star in a grid. `row` is an EventStarsContent.
Item {
    id: root
    required property var row
    signal clicked

    width: (GridView.view as GridView).cellWidth
    height: (GridView.view as GridView).cellHeight

    ListRow {
        objectName: "EventStarsContent"
        anchors { fill: parent; margins: 12 }
        text: root.row.starName
        leading: RemotePicture { objectName: "starImage"; width: 104; height: 104; starIndex: root.row.starIndex }
        onClicked: root.clicked()
    }
}
