pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

FullPage {
    id: root
    required property UIHallOfFramePopup popup

    title: "Hall of Fame · Season 1"
    onBack: popup.OnClick_Exit()

    ColumnLayout {
        anchors { fill: parent; margins: 48 }
        spacing: 32
        Tabs {
            objectName: "kindTabs"
            Layout.alignment: Qt.AlignHCenter
            titles: ["Mini event", "Main event", "Special", "Season final"]
            // The selected tab's label violet on a white pill, the other grey.
            selectedFill: Theme.surface
            selectedInk: "#8E89FC"
            unselectedInk: "#C1C1CA"
            current: root.popup.kind
            onSelected: (index) => {
                if (index === 0) root.popup.OnClick_MiniEvent()
                else if (index === 1) root.popup.OnClick_MainEvent()
                else if (index === 2) root.popup.OnClick_SpecialEvent()
                else root.popup.OnClick_FinalS1()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 48
            // The podium
            Card {
                Layout.preferredWidth: 960
                Layout.fillHeight: true
                Row {
                    objectName: "podium"
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 48 }
                    spacing: 24
                    Repeater {
                        model: root.popup.podium
                        Column {
                            id: place
                            required property var row
                            required property int index
                            width: root.popup.podium.count === 3 ? 260 : 160
                            spacing: 8
                            opacity: place.row.shown ? 1 : 0.35
                            Medal { anchors.horizontalCenter: parent.horizontalCenter; place: place.index + 1 }
                            RemotePicture { anchors.horizontalCenter: parent.horizontalCenter; width: parent.width - 24; height: width; starIndex: place.row.starIndex; path: "Images/LeaderBoardImages/UI_img_ProfileDefault_001" }
                            BodyText { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: place.row.starNameText; elide: Text.ElideRight; font.weight: Font.DemiBold }
                            CaptionText { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: place.row.voteText; color: Theme.primary }
                        }
                    }
                }
                CaptionText {
                    objectName: "fandomNameText"
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 48 }
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: root.popup.podiumFandoms
                }
            }
            RowList {
                objectName: "content"
                Layout.fillWidth: true
                Layout.fillHeight: true
                emptyText: "No results yet."
                model: root.popup.contents
                delegate: ListRow {
                    id: result
                    required property var row
                    objectName: "HallOfFameResultContent"
                    width: ListView.view.width
                    text: result.row.starNameText
                    subtitle: result.row.fandomNameText
                    leading: Item {
                        width: 88; height: 88
                        Medal { anchors.centerIn: parent; visible: result.row.medal > 0; place: result.row.medal }
                        TitleText { objectName: "rankText"; anchors.centerIn: parent; visible: result.row.medal === 0; text: result.row.rankText; color: Theme.muted }
                    }
                    onClicked: root.popup.OnClick_Content(result.row.starNameText)
                }
            }
        }
    }
}
