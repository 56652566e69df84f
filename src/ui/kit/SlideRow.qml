import QtQuick
import Quovara

// A row that slides open to the left, by a swipe or a tap, and shows its action behind it; another tap closes it.
// `actionText` and `actionGlyph` name the action, `triggered()` runs it.
Item {
    id: root
    property alias text: label.text
    property alias leading: leadingSlot.data
    property string actionText: "Remove"
    property string actionGlyph: "delete"
    property color actionFill: Theme.danger
    readonly property bool isOpen: face.x < 0

    signal triggered

    implicitHeight: 128
    clip: true

    function close() { face.x = 0 }

    BaseButton {
        id: action
        objectName: "slideAction"
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: 200
        radius: 32
        fill: root.actionFill
        ink: Theme.surface
        text: root.actionText
        enabled: root.isOpen
        visible: face.x < 0  // its corners would show beside the face's
        contentItem: Column {
            spacing: 4
            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: root.actionGlyph; color: Theme.surface }
            CaptionText { anchors.horizontalCenter: parent.horizontalCenter; color: Theme.surface; text: root.actionText }
        }
        onClicked: { root.close(); root.triggered() }
    }
    Rectangle {
        id: face
        objectName: "slideFace"
        width: root.width
        height: root.height
        radius: 32
        color: Theme.surface
        Behavior on x { enabled: !drag.active; Ease {} }

        Row {
            anchors { left: parent.left; leftMargin: 32; verticalCenter: parent.verticalCenter }
            spacing: 24
            Row { id: leadingSlot; anchors.verticalCenter: parent.verticalCenter }
            BodyText { id: label; anchors.verticalCenter: parent.verticalCenter; width: root.width - 200; elide: Text.ElideRight; font.weight: Font.DemiBold }
        }
        Icon {
            anchors { right: parent.right; rightMargin: 32; verticalCenter: parent.verticalCenter }
            name: root.isOpen ? "chevron_right" : "chevron_left"
            color: Theme.muted
        }
        DragHandler {
            id: drag
            target: face
            yAxis.enabled: false
            xAxis { minimum: -action.width; maximum: 0 }
            onActiveChanged: if (!active) face.x = face.x < -action.width / 2 ? -action.width : 0
        }
        TapHandler { onTapped: face.x = root.isOpen ? 0 : -action.width }
        Accessible.role: Accessible.Button
        Accessible.name: root.text
    }
}
