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
    // Each tab's fill drawn apart from its button, moving a quarter of the way to it each frame: it trails behind a
    // button that moves (by `buttonShift`, say).
    property bool imagesTrail: false
    property alias buttonShift: shift.x

    signal selected(int index)

    // Gives one tab the input focus, so keys move from it.
    function focusTab(index) { buttons.itemAt(index)?.forceActiveFocus() }

    implicitWidth: row.implicitWidth + 16
    implicitHeight: Theme.buttonHeight
    radius: height / 2
    color: Theme.tint

    function trailing() { if (imagesTrail) trail.start() }
    onButtonShiftChanged: trailing()
    onWidthChanged: trailing()

    Repeater {
        id: images
        model: root.imagesTrail ? root.titles.length : 0

        Rectangle {
            id: image
            required property int index
            readonly property Item button: buttons.count > index ? buttons.itemAt(index) : null
            property bool placed: false

            objectName: "tabImage" + index
            width: button?.width ?? 0
            height: button?.height ?? 0
            radius: height / 2
            color: index === root.current ? root.selectedFill : "transparent"

            // True while still on its way.
            function follow() {
                if (!button) return false
                const at = root.mapFromItem(button, 0, 0)
                const share = placed ? 0.25 : 1
                placed = true
                x += (at.x - x) * share
                y += (at.y - y) * share
                if (Math.abs(at.x - x) > 0.5 || Math.abs(at.y - y) > 0.5) return true
                x = at.x
                y = at.y
                return false
            }
            Connections {
                target: image.button
                function onXChanged() { root.trailing() }
                function onYChanged() { root.trailing() }
            }
        }
    }
    FrameAnimation {
        id: trail
        running: root.imagesTrail
        onTriggered: {
            let moving = false
            for (let i = 0; i < images.count; ++i) moving = images.itemAt(i).follow() || moving
            if (!moving) stop()
        }
    }

    RowLayout {
        id: row
        anchors { fill: parent; margins: 8 }
        spacing: 0
        transform: Translate { id: shift }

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
                fill: index === root.current && !root.imagesTrail ? root.selectedFill : "transparent"
                ink: index === root.current ? root.selectedInk : root.unselectedInk
                onClicked: root.selected(index)
            }
        }
    }
}
