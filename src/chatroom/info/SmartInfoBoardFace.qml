import QtQuick
import Quovara

// The face of the info board: the star's name over four figures of the room, brighter while someone stands near.
Rectangle {
    id: root
    required property SmartInfoBoard board

    width: 540
    height: 360
    gradient: Gradient {
        GradientStop { position: 0; color: root.board.IsNearPlayer ? Qt.lighter(Theme.indigo, 1.5) : Theme.indigo }
        GradientStop { position: 1; color: Qt.tint(Theme.indigo, Qt.alpha(Theme.gold, root.board.IsNearPlayer ? 0.5 : 0.3)) }
    }
    border { width: root.board.IsNearPlayer ? 6 : 0; color: Theme.gold }

    component Figure: Column {
        id: figure
        property alias label: caption.text
        property alias value: number.text
        property string glyph
        width: 230
        Row {
            spacing: 8
            Icon { anchors.verticalCenter: parent.verticalCenter; name: figure.glyph; size: 36; color: Theme.gold }
            CaptionText { id: caption; font.pixelSize: 32; color: Theme.line }
        }
        TitleText { id: number; width: parent.width; font.pixelSize: 48; elide: Text.ElideRight; color: Theme.surface }
    }

    Column {
        anchors { fill: parent; margins: 28 }
        spacing: 20

        Row {
            spacing: 12
            Icon { anchors.verticalCenter: parent.verticalCenter; name: "star"; size: 56; color: Theme.gold }
            TitleText {
                objectName: "starNameText"
                anchors.verticalCenter: parent.verticalCenter
                width: 400
                font.pixelSize: 52
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 28
                color: Theme.surface
                text: root.board.starNameText || "Info board"
            }
        }
        Grid {
            columns: 2
            rowSpacing: 16
            columnSpacing: 24

            Figure { objectName: "membershipPointText"; glyph: "favorite"; label: "Membership"; value: root.board.membershipPointText || "-" }
            Figure { objectName: "roomUserCountText"; glyph: "group"; label: "In the room"; value: root.board.roomUserCountText }
            Figure { objectName: "partyRoomGradeText"; glyph: "military_tech"; label: "Grade"; value: root.board.partyRoomGradeText }
            Figure { objectName: "totalScoreText"; glyph: "bolt"; label: "Total score"; value: root.board.totalScoreText }
        }
    }
    CaptionText {
        anchors { right: parent.right; bottom: parent.bottom; margins: 20 }
        visible: root.board.IsNearPlayer
        font.pixelSize: 28
        color: Theme.gold
        text: "Tap to see more"
    }
}
