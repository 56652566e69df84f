import QtQuick
import Quovara

// One of the top three: a large picture on a podium step. `row` is a StarRankRow.
Item {
    id: root
    required property var row
    required property int place
    signal clicked

    width: 320
    height: 520
    visible: row.shown

    Card {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: root.place === 1 ? 400 : 360
        color: root.place === 1 ? Qt.tint(Theme.surface, Qt.alpha(Theme.gold, 0.25)) : Theme.surface
    }
    RemotePicture {
        objectName: "starImg"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.place === 1 ? 0 : 40
        width: 200; height: 200
        starIndex: root.row.starIndex
        path: "Images/LeaderBoardImages/UI_img_ProfileDefault_001"
    }
    Badge {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: root.place === 1 ? 176 : 216 }
        text: root.place
        color: root.place === 1 ? Theme.gold : root.place === 2 ? "#A7B1C8" : "#D98E5A"
    }
    Column {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }
        spacing: 4
        TitleText { objectName: "starName"; width: parent.width; text: root.row.starName; elide: Text.ElideRight; horizontalAlignment: Text.AlignHCenter; font.pixelSize: 40 }
        CaptionText { objectName: "fandomName"; width: parent.width; text: root.row.fandomName; elide: Text.ElideRight; horizontalAlignment: Text.AlignHCenter }
        BodyText { objectName: "score"; width: parent.width; text: root.row.score; horizontalAlignment: Text.AlignHCenter; color: Theme.primary }
    }
    MouseArea { anchors.fill: parent; onClicked: root.clicked() }
}
