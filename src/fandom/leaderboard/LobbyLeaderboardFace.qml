pragma ComponentBehavior: Bound
import QtQuick
import Quovara

// The lobby's chart on the big screen: the top three on the left, ranks 4 to 15 in two columns.
Rectangle {
    id: root
    required property LobbyLeaderboard board

    width: 960
    height: 540

    // A tap on the big screen, in this item's pixels: the switch turns the board's gender, and the slot or row under
    // it asks for its star.
    function tapAt(point: point) {
        let starName = ""
        for (let item = root; item; ) {
            const local = root.mapToItem(item, point.x, point.y)
            item = item.childAt(local.x, local.y)
            if (item === genderSwitch) return root.board.OnClickToggleStarGender()
            if (item && item.row !== undefined && item.row.shown) starName = item.row.starName
        }
        root.board.OnClick_Button(starName)
    }
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.indigo }
        GradientStop { position: 1; color: Qt.tint(Theme.indigo, Qt.alpha(Theme.pink, 0.3)) }
    }

    TitleText { x: 32; y: 20; text: "Quov Chart"; color: Theme.surface; font.pixelSize: 40 }
    ToggleStarGenderView {
        id: genderSwitch
        objectName: "toggleStarGender"
        panel: root.board.toggleStarGender
        anchors { right: parent.right; rightMargin: 24 }
        y: 14
        scale: 0.7
        transformOrigin: Item.TopRight
        fill: Qt.alpha(Theme.surface, 0.18)
    }

    Column {
        anchors.centerIn: parent
        visible: root.board.isEmpty
        spacing: 16
        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "emoji_events"; size: 120; color: Theme.gold }
        TitleText { anchors.horizontalCenter: parent.horizontalCenter; text: "Check in for your star!"; color: Theme.surface; font.pixelSize: 44 }
        BodyText { anchors.horizontalCenter: parent.horizontalCenter; text: "The chart fills up as fans earn points."; color: Theme.line }
    }
    Column {
        x: 32
        y: 84
        spacing: 12
        Repeater {
            model: root.board.starRankTop
            Rectangle {
                id: slot
                required property var row
                required property int index
                objectName: "starRankTop" + index
                width: 380
                height: 136
                radius: 24
                visible: slot.row.shown
                color: Qt.alpha(Theme.surface, slot.index === 0 ? 0.22 : 0.12)
                Row {
                    anchors { fill: parent; margins: 16 }
                    spacing: 16
                    TitleText { width: 40; anchors.verticalCenter: parent.verticalCenter; text: slot.index + 1; color: Theme.gold; font.pixelSize: 44 }
                    RemotePicture { width: 104; height: 104; starIndex: slot.row.starIndex; path: "Images/LeaderBoardImages/UI_img_ProfileDefault_001" }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 180
                        BodyText { width: parent.width; text: slot.row.starName; color: Theme.surface; elide: Text.ElideRight; font.pixelSize: 30; font.weight: Font.DemiBold }
                        CaptionText { width: parent.width; text: slot.row.fandomName; color: Theme.line; elide: Text.ElideRight; font.pixelSize: 22 }
                        CaptionText { width: parent.width; text: slot.row.score; color: Theme.gold; font.pixelSize: 24 }
                    }
                }
            }
        }
    }
    Grid {
        x: 440
        y: 84
        columns: 2
        flow: Grid.TopToBottom
        rows: 6
        rowSpacing: 8
        columnSpacing: 16
        Repeater {
            model: root.board.uIStarRankContents
            Rectangle {
                id: line
                required property var row
                width: 240
                height: 64
                radius: 16
                color: Qt.alpha(Theme.surface, 0.1)
                opacity: line.row.shown ? 1 : 0
                Row {
                    anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
                    spacing: 6
                    CaptionText { width: 30; anchors.verticalCenter: parent.verticalCenter; text: line.row.ranking; color: Theme.gold; font.pixelSize: 22; horizontalAlignment: Text.AlignHCenter }
                    RemotePicture { width: 48; height: 48; anchors.verticalCenter: parent.verticalCenter; starIndex: line.row.starIndex; path: "Images/LeaderBoardImages/UI_img_ProfileDefault_001" }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 140
                        CaptionText { width: parent.width; text: line.row.starName; color: Theme.surface; elide: Text.ElideRight; font.pixelSize: 18; font.weight: Font.DemiBold }
                        CaptionText { width: parent.width; text: line.row.fandomName; color: Theme.line; elide: Text.ElideRight; font.pixelSize: 14 }
                        CaptionText {
                            width: parent.width
                            text: line.row.toFirstPlaceScore === "-" ? line.row.score : line.row.score + " · " + line.row.toFirstPlaceScore + " to 1st"
                            color: Theme.gold
                            elide: Text.ElideRight
                            font.pixelSize: 14
                        }
                    }
                }
            }
        }
    }
}
