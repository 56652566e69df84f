import QtQuick
import Quovara

Column {
    property alias text: label.text

    objectName: "emptyState"
    spacing: 16

    ContentImage { anchors.horizontalCenter: parent.horizontalCenter; width: 240; height: 240; path: "Images/Spots/Empty" }
    BodyText { id: label; color: Theme.muted; horizontalAlignment: Text.AlignHCenter; text: "Nothing here yet" }
}
