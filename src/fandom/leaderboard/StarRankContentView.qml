import QtQuick
import QtQuick.Layouts
import Quovara

// A chart row from fourth place on. `row` is a StarRankRow.
ListRow {
    id: root
    required property var row
    width: ListView.view ? ListView.view.width : 1200
    visible: row.shown
    text: row.starName
    subtitle: row.fandomName
    leading: Row {
        spacing: 24
        TitleText { objectName: "ranking"; width: 72; anchors.verticalCenter: parent.verticalCenter; text: root.row.ranking; horizontalAlignment: Text.AlignHCenter; color: Theme.primary }
        RemotePicture { objectName: "starImage"; width: 104; height: 104; starIndex: root.row.starIndex; path: "Images/LeaderBoardImages/UI_img_ProfileDefault_001" }
    }
    Column {
        Layout.alignment: Qt.AlignVCenter
        BodyText { objectName: "score"; anchors.right: parent.right; text: root.row.score; color: Theme.ink }
        CaptionText { objectName: "toFirstPlaceScore"; anchors.right: parent.right; text: root.row.toFirstPlaceScore === "-" ? "" : root.row.toFirstPlaceScore + " to 1st"; color: Theme.muted }
    }
}
