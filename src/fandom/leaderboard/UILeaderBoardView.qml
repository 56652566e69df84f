pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQml.Models
import Quovara

FullPage {
    id: root
    required property UILeaderBoard panel
    // The star lists fill once they are first shown, so that the chart opens at once.
    property bool starListsShown: false
    readonly property int shownPage: panel.page
    onShownPageChanged: if (shownPage === 2) starListsShown = true

    title: "Quov Chart"
    canGoBack: false
    headerContent: [
        BodyText { objectName: "timerText"; visible: root.panel.showsTimer; text: "Next chart in " + root.panel.timerText; color: Theme.muted },
        IconButton { objectName: "crownButton"; text: "Hall of fame"; glyph: "emoji_events"; ink: Theme.gold; onClicked: root.panel.OnClick_Crown() },
        IconButton { objectName: "searchButton"; text: "Search stars"; glyph: root.panel.bOpenSearchWindow ? "leaderboard" : "search"; onClicked: root.panel.SwitchSearchWindow() },
        IconButton { objectName: "buttonClose"; text: "Close"; glyph: "close"; onClicked: root.panel.OnClickExit() }
    ]

    ListView {
        id: pager
        objectName: "pager"
        anchors.fill: parent
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 250
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        currentIndex: root.panel.page
        onCurrentIndexChanged: if (currentIndex !== root.panel.page) root.panel.OnPageChanged(currentIndex)
        model: ObjectModel {
            // The chart
            Item {
                width: pager.width
                height: pager.height

                Item { objectName: "toggleStarGender"; anchors { top: parent.top; left: parent.left; topMargin: 40; leftMargin: 48 } width: 352; height: 104 }
                Item {
                    id: podium
                    objectName: "starRankTop"
                    anchors { top: parent.top; topMargin: 220; left: parent.left; leftMargin: 48 }
                    width: 3 * 320 + 2 * 40
                    height: 520
                    visible: !root.panel.isChartEmpty
                    Repeater {
                        model: root.panel.starRankTop
                        // The first in the middle, the second on its left, the third on its right.
                        StarRankTopView {
                            required property int index
                            x: [360, 0, 720][index]
                            place: index + 1
                            onClicked: root.panel.OnClick_Star(row.starName)
                        }
                    }
                }
                ListView {
                    objectName: "starRankContents"
                    anchors { left: podium.right; right: parent.right; top: parent.top; bottom: parent.bottom; margins: 48 }
                    spacing: 16
                    clip: true
                    model: root.panel.uIStarRankContents
                    delegate: StarRankContentView { onClicked: root.panel.OnClick_Star(row.starName) }
                }
                EmptyState {
                    anchors.centerIn: parent
                    visible: root.panel.isChartEmpty
                    text: "The chart fills up as fans earn points for their stars."
                }
            }
            // The star
            Item {
                width: pager.width
                height: pager.height
                StarPanel {
                    objectName: "starRanking"
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 48 }
                    visible: root.panel.showsStarPanel
                    panel: root.panel.starRanking
                    canGoBack: true
                    onBack: root.panel.OnClick_BackButton()
                }
                EmptyState { anchors.centerIn: parent; visible: !root.panel.showsStarPanel; text: "Tap a star to see it here." }
            }
            // The stars
            Item {
                width: pager.width
                height: pager.height
                ColumnLayout {
                    anchors { fill: parent; margins: 48 }
                    spacing: 32
                    RowLayout {
                        spacing: 32
                        Tabs {
                            objectName: "starTabs"
                            visible: root.panel.hasEventTab
                            titles: ["Event stars", "All stars"]
                            current: root.panel.currentTab === 1 ? 0 : 1
                            onSelected: (index) => index === 0 ? root.panel.OnClick_EventStarButton() : root.panel.OnClick_StarButton()
                        }
                        SearchBar {
                            id: search
                            objectName: "searchInputfield"
                            Layout.fillWidth: true
                            placeholderText: "Search stars"
                            text: root.panel.searchText
                            onTextChanged: if (text !== root.panel.searchText) root.panel.SearchValueChange(text)
                        }
                    }
                    GridView {
                        objectName: "eventStarScrollView"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        visible: root.panel.currentTab === 1
                        clip: true
                        cellWidth: width / 4
                        cellHeight: 168
                        model: root.starListsShown ? root.panel.eventContents : null
                        delegate: EventStarsContentView { onClicked: root.panel.OnClick_Star(row.starName) }
                    }
                    RowList {
                        objectName: "searchContent"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        visible: root.panel.currentTab === 2
                        emptyText: search.text === "" ? "Type a star's name." : "No star has that name."
                        model: root.panel.leaderboardSearchContents
                        delegate: ListRow {
                            required property var row
                            objectName: "SearchContent"
                            width: ListView.view.width
                            text: row
                            leading: Icon { name: "star"; size: 56; color: Theme.gold }
                            onClicked: root.panel.OnClick_Star(row)
                        }
                    }
                }
            }
        }
    }
}
