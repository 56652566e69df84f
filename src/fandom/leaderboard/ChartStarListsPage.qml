pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

// A page of the chart screen, made when first shown.
Item {
    id: page
    required property UILeaderBoard panel
    // Opening the search gives its field the keyboard.
    readonly property bool searching: panel.bOpenSearchWindow
    onSearchingChanged: if (searching) search.forceActiveFocus()
    Component.onCompleted: if (searching) search.forceActiveFocus()

    ColumnLayout {
        anchors { fill: parent; margins: 48 }
        spacing: 32
        RowLayout {
            spacing: 32
            Tabs {
                objectName: "starTabs"
                visible: page.panel.hasEventTab
                titles: ["Event stars", "All stars"]
                // The selected tab's label violet on a white pill, the other grey.
                selectedFill: Theme.surface
                selectedInk: "#8E89FC"
                unselectedInk: "#BCBCBC"
                current: page.panel.currentTab === 1 ? 0 : 1
                onSelected: (index) => index === 0 ? page.panel.OnClick_EventStarButton() : page.panel.OnClick_StarButton()
            }
            SearchBar {
                id: search
                objectName: "searchInputfield"
                Layout.fillWidth: true
                placeholderText: "Search stars"
                text: page.panel.searchText
                onTextChanged: if (text !== page.panel.searchText) page.panel.SearchValueChange(text)
            }
        }
        GridView {
            objectName: "eventStarScrollView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: page.panel.currentTab === 1
            clip: true
            cellWidth: width / 4
            cellHeight: 168
            model: page.panel.eventContents
            delegate: EventStarsContentView { onClicked: page.panel.OnClick_Star(row.starName) }
        }
        RowList {
            objectName: "searchContent"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: page.panel.currentTab === 2
            emptyText: search.text === "" ? "Type a star's name." : "No star has that name."
            model: page.panel.leaderboardSearchContents
            delegate: ListRow {
                required property var row
                objectName: "SearchContent"
                width: ListView.view.width
                text: row
                leading: Icon { name: "star"; size: 56; color: Theme.gold }
                onClicked: page.panel.OnClick_Star(row)
            }
        }
    }
}
