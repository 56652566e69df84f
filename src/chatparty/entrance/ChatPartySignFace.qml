import QtQuick
import Quovara

// The sign over the doorway: dark when closed, gold when reserved, lit pink with the title when on air.
Rectangle {
    id: root
    property int face  // 0 closed, 1 reserved, 2 on air
    property string title
    property string reminder
    property string count
    property string hint
    readonly property bool onAir: face === 2

    width: 630
    height: 420
    radius: 48
    color: onAir ? Theme.indigo : Qt.darker(Theme.indigo, 1.6)
    border { width: 10; color: root.onAir ? Theme.pink : root.face === 1 ? Theme.gold : Qt.alpha(Theme.line, 0.25) }

    Column {
        anchors.centerIn: parent
        width: parent.width - 80
        spacing: 12

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.onAir ? "mic" : root.face === 1 ? "event" : "do_not_disturb_on"
                size: 64
                color: root.onAir ? Theme.pink : root.face === 1 ? Theme.gold : Theme.muted
            }
            TitleText {
                objectName: "signState"
                text: root.onAir ? "ON AIR" : root.face === 1 ? "RESERVED" : "CLOSED"
                font.pixelSize: 72
                color: root.onAir ? Theme.surface : root.face === 1 ? Theme.gold : Theme.muted
            }
        }
        TitleText {
            objectName: "titleText"
            width: parent.width
            visible: root.onAir
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font.pixelSize: 52
            color: Theme.surface
            text: root.title
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.onAir
            spacing: 12

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "group"; size: 48; color: Theme.mint }
            BodyText { objectName: "talkerCountText"; font.pixelSize: 44; color: Theme.mint; text: root.count }
        }
        BodyText {
            objectName: "reminderText"
            width: parent.width
            visible: root.face === 1
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.line
            text: root.reminder
        }
        BodyText {
            width: parent.width
            visible: root.face === 0
            horizontalAlignment: Text.AlignHCenter
            color: Theme.muted
            text: "No chat party right now"
        }
        BodyText {
            objectName: "closedHint"
            width: parent.width
            visible: root.face === 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: 30
            color: Theme.line
            text: root.hint
        }
    }
}
