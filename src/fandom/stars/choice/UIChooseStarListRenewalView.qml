pragma ComponentBehavior: Bound
import QtQuick
import Quovara

FullPage {
    id: root
    required property UIChooseStarListRenewal popup

    title: "Tap your ultimate star"
    onBack: popup.OnClick_Exit()
    headerContent: SearchBar {
        objectName: "SearchInputField"
        implicitWidth: 720
        placeholderText: "Search by name"
        onActiveFocusChanged: if (activeFocus) root.popup.OnSelect_SearchField()
        onTextChanged: {
            root.popup.OnValueChanged(text)
            allStars.positionViewAtBeginning()
            foundStars.positionViewAtBeginning()
        }
    }

    Component {
        id: starRow

        ChooseStarContentView { onClicked: root.popup.OnClick_Star(row.Index, row.StarName) }
    }
    RowGrid {
        id: allStars
        objectName: "starListView_Default"
        anchors { fill: parent; leftMargin: 36; rightMargin: 12 }
        visible: !root.popup.isSearching
        topMargin: 24
        bottomMargin: 24
        cellWidth: (width - 24) / 3
        cellHeight: 192
        model: root.popup.StarDataList
        delegate: starRow
    }
    RowGrid {
        id: foundStars
        objectName: "starListView_Search"
        anchors.fill: allStars
        visible: root.popup.isSearching
        topMargin: allStars.topMargin
        bottomMargin: allStars.bottomMargin
        cellWidth: allStars.cellWidth
        cellHeight: allStars.cellHeight
        model: root.popup.SearchedStarDataList
        delegate: starRow
    }
    EmptyState {
        objectName: "EmptyObject"
        anchors.centerIn: parent
        visible: foundStars.visible && foundStars.count === 0
        text: "No star has that name.\nTry just the first few letters."
    }
}
