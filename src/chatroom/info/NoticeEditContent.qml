import QtQuick
import Quovara

// One place of the roster: a member with a role badge, an add button, or an empty place.
Item {
    id: root
    required property var row
    property string place
    property int addType  // 1 co-creator, 2 moderator

    readonly property string label: row.userName
    onLabelChanged: face.mask.SetText(label)

    signal added
    signal deleted

    objectName: place
    implicitWidth: 220
    implicitHeight: 280

    // The empty place, and the add button on it
    Rectangle {
        objectName: root.row.face === 1 ? "addContentObj" : "defaultObj"
        visible: root.row.face !== 2
        anchors.horizontalCenter: parent.horizontalCenter
        width: 168
        height: 168
        radius: width / 2
        color: root.row.face === 1 ? Theme.tint : Qt.alpha(Theme.line, 0.6)
        border { width: 4; color: root.row.face === 1 ? Qt.alpha(Theme.primary, 0.5) : "transparent" }

        Icon {
            anchors.centerIn: parent
            name: root.row.face === 1 ? "person_add" : "person"
            size: 72
            color: root.row.face === 1 ? Theme.primary : Qt.alpha(Theme.muted, 0.5)
        }
        TapHandler { enabled: root.row.face === 1; onTapped: root.added() }
        Accessible.role: Accessible.Button
        Accessible.name: root.row.face === 1 ? "Add" : "Empty place"
    }
    CaptionText {
        visible: root.row.face !== 2
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 184 }
        color: Theme.muted
        text: root.row.face === 1 ? "Add" : "Open place"
    }

    // The member
    Item {
        objectName: "userInfoObj"
        visible: root.row.face === 2
        anchors.fill: parent

        MaskImageView {
            id: face
            anchors { left: parent.left; right: parent.right; top: parent.top }
            url: root.row.photoURL
            midx: root.row.midx
            Component.onCompleted: {
                face.mask.SetImageSize(168, 168)
                face.mask.SetText(root.label)
            }
        }
        Item { id: picture; x: (parent.width - 168) / 2; width: 168; height: 168 }
        Rectangle {
            objectName: ["ambassadorImage", "cocreImage", "modImage"][root.row.permission] ?? "noBadge"
            visible: root.row.permission >= 0 && root.row.permission <= 2
            anchors { horizontalCenter: picture.horizontalCenter; verticalCenter: picture.bottom }
            width: 56
            height: 56
            radius: 28
            color: [Theme.gold, Theme.pink, Theme.mint][root.row.permission] ?? Theme.muted
            border { width: 4; color: Theme.surface }
            Icon { anchors.centerIn: parent; size: 32; color: Theme.surface; name: ["workspace_premium", "star", "shield"][root.row.permission] ?? "" }
        }
        IconButton {
            objectName: "deleteButton"
            visible: root.row.deleteButton
            anchors { right: picture.right; top: picture.top; rightMargin: -24; topMargin: -12 }
            width: Theme.touchSize
            height: Theme.touchSize
            text: "Remove"
            glyph: "close"
            fill: Theme.surface
            ink: Theme.danger
            onClicked: root.deleted()
        }
    }
}
