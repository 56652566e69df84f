pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

// A row of choices. Each tab's objectName is "tab" and its index.
Rectangle {
    id: root
    property var titles: []
    property var glyphs: []
    property int current
    // A screen may fix its own tab colours.
    property color selectedFill: Theme.primary
    property color selectedInk: Theme.surface
    property color unselectedInk: Theme.muted

    signal selected(int index)

    // Gives one tab the input focus, so keys move from it.
    function focusTab(index) { buttons.itemAt(index)?.forceActiveFocus() }

    implicitWidth: row.implicitWidth + 16
    implicitHeight: Theme.buttonHeight
    radius: height / 2
    color: Theme.tint

    RowLayout {
        id: row
        anchors { fill: parent; margins: 8 }
        spacing: 0

        Repeater {
            id: buttons
            model: root.titles

            TextButton {
                required property int index
                required property string modelData

                objectName: "tab" + index
                Layout.fillWidth: true
                horizontalPadding: 24
                text: modelData
                glyph: root.glyphs[index] ?? ""
                fill: index === root.current ? root.selectedFill : "transparent"
                ink: index === root.current ? root.selectedInk : root.unselectedInk
                onClicked: root.selected(index)
            }
        }
    }
}
