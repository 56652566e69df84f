import QtQuick
import Quovara

// A cell of the star list. `row` is a ChooseStarContent.
Item {
    id: root
    required property var row

    signal clicked

    width: (GridView.view as GridView).cellWidth
    height: (GridView.view as GridView).cellHeight

    ListRow {
        objectName: "ChooseStarContent"
        anchors { fill: parent; margins: 12 }
        text: root.row.StarName
        subtitle: root.row.FandomName
        leading: RemotePicture { objectName: "StarPhoto"; width: 128; height: 128; starIndex: root.row.Index }
        onClicked: root.clicked()
    }
}
