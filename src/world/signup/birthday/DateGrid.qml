pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

// One of the date picker's three panes.
ColumnLayout {
    id: root
    property alias title: titleText.text
    property alias model: grid.model
    property alias cellWidth: grid.cellWidth
    property alias cellHeight: grid.cellHeight
    property alias gridName: grid.objectName
    property int columns
    property int current
    property int first: 1  // the number of the first cell
    property int step: 1
    property list<string> names  // shown in place of the numbers

    signal picked(int number)

    Layout.fillWidth: false
    spacing: 16

    CaptionText { id: titleText; Layout.leftMargin: 24; font.weight: Font.DemiBold }
    Rectangle {
        implicitWidth: root.columns * grid.cellWidth + 32
        implicitHeight: 608
        radius: 32
        color: Theme.tint

        RowGrid {
            id: grid
            anchors { fill: parent; margins: 16; rightMargin: 0 }

            delegate: TextButton {
                required property int index
                readonly property int number: root.first + index * root.step

                width: grid.cellWidth
                height: grid.cellHeight
                horizontalPadding: 0
                topInset: (height - Theme.touchSize) / 2
                bottomInset: topInset
                radius: Theme.touchSize / 2
                text: root.names[index] ?? number
                fill: number === root.current ? Theme.primary : "transparent"
                ink: number === root.current ? Theme.surface : Theme.ink
                onClicked: root.picked(number)
            }
        }
    }
}
