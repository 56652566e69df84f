import QtQuick
import QtQuick.Layouts
import Quovara

// A card that rises from the lower edge. Its children are laid out as a column; a tap beside it dismisses it.
Scrim {
    id: root
    property int sheetWidth: 1080
    default property alias content: column.data

    signal dismissed

    onClicked: dismissed()

    Card {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -radius }
        width: Math.min(root.sheetWidth, root.width)
        height: column.implicitHeight + 2 * column.y + radius
        transform: Translate { Ease on y { from: 160; to: 0; duration: Theme.slow } }

        InputBlocker {}
        ColumnLayout {
            id: column
            x: 48
            y: 48
            width: parent.width - 2 * x
            spacing: 24
        }
    }
}
