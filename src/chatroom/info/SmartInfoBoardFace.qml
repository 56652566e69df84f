import QtQuick
import Quovara

// The face of the info board: the star's name over four figures of the room, brighter while someone stands near.
Rectangle {
    id: root
    required property SmartInfoBoard board

    width: 540
    height: 450
    gradient: Gradient {
        GradientStop { position: 0; color: root.board.IsNearPlayer ? Qt.lighter(Theme.indigo, 1.5) : Theme.indigo }
        GradientStop { position: 1; color: Qt.tint(Theme.indigo, Qt.alpha(Theme.gold, root.board.IsNearPlayer ? 0.5 : 0.3)) }
    }
    border { width: root.board.IsNearPlayer ? 6 : 0; color: Theme.gold }

    // One figure a line, its name on the left and its value on the right, so that both read from across the room.
    component Figure: Item {
        id: figure
        property alias label: caption.text
        property alias value: number.text
        property string glyph
        width: parent.width
        height: 70
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            Icon { anchors.verticalCenter: parent.verticalCenter; name: figure.glyph; size: 56; color: Theme.gold }
            CaptionText { id: caption; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 56; color: Theme.line }
        }
        TitleText {
            id: number
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 190
            horizontalAlignment: Text.AlignRight
            font.pixelSize: 64
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 28
            color: Theme.surface
        }
    }

    Column {
        anchors { fill: parent; leftMargin: 24; rightMargin: 24; topMargin: 22; bottomMargin: 22 }
        spacing: 10

        Row {
            spacing: 12
            Icon { anchors.verticalCenter: parent.verticalCenter; name: "star"; size: 60; color: Theme.gold }
            TitleText {
                objectName: "starNameText"
                anchors.verticalCenter: parent.verticalCenter
                width: 400
                font.pixelSize: 58
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 28
                color: Theme.surface
                text: root.board.starNameText || "Info board"
            }
        }
        Column {
            width: parent.width
            spacing: 4

            Figure { objectName: "membershipPointText"; glyph: "favorite"; label: "Points"; value: root.board.membershipPointText || "-" }
            Figure { objectName: "roomUserCountText"; glyph: "group"; label: "Here now"; value: root.board.roomUserCountText }
            Figure { objectName: "partyRoomGradeText"; glyph: "military_tech"; label: "Grade"; value: root.board.partyRoomGradeText }
            Figure { objectName: "totalScoreText"; glyph: "bolt"; label: "Score"; value: root.board.totalScoreText }
        }
    }
    CaptionText {
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 20; bottomMargin: 8 }
        visible: root.board.IsNearPlayer
        font.pixelSize: 28
        color: Theme.gold
        text: "Tap to see more"
    }
}
