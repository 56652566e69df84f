import QtQuick
import QtQuick.Layouts
import Quovara

Scrim {
    id: root
    required property PartyroomListPopup popup

    Card {
        anchors.centerIn: parent
        width: 1760
        height: 872
        color: Theme.tint
        Ease on scale { from: 0.96; to: 1; duration: Theme.slow }

        RowLayout {
            id: header
            x: 48
            y: 40
            width: parent.width - 2 * x
            height: 112
            spacing: 24

            Column {
                objectName: "MainBar"
                Layout.fillWidth: true
                visible: !root.popup.showsSearchBar

                TitleText { text: "Party rooms" }
                CaptionText { text: "Every star has one. Drop in and meet the fandom." }
            }
            IconButton {
                objectName: "SearchBtn"
                visible: root.popup.isDefaultListInitiated && !root.popup.showsSearchBar
                text: "Search"
                glyph: "search"
                fill: Theme.surface
                onClicked: root.popup.OnClick_SearchBtn()
            }
            IconButton {
                objectName: "BackBtn"
                visible: root.popup.showsSearchBar
                text: "Back"
                glyph: "arrow_back"
                fill: Theme.surface
                onClicked: root.popup.OnClick_BackBtn()
            }
            SearchBar {
                objectName: "SearchInputField"
                Layout.fillWidth: true
                visible: root.popup.showsSearchBar
                focus: visible
                placeholderText: "Search for a star or a fandom"
                text: root.popup.inputText
                onTextChanged: root.popup.SearchValueChange(text)
            }
            IconButton {
                objectName: "ExitBtn"
                text: "Close"
                glyph: "close"
                fill: Theme.surface
                onClicked: root.popup.OnClick_ExitBtn()
            }
        }
        Item {
            anchors { fill: parent; topMargin: header.y + header.height + 24; bottomMargin: 24 }

            PartyroomList {
                objectName: "ListView_Default"
                visible: !root.popup.isSearching
                popup: root.popup
                rooms: root.popup.defaultRooms
            }
            PartyroomList {
                objectName: "ListView_Search"
                visible: root.popup.isSearching
                popup: root.popup
                rooms: root.popup.searchRooms
                emptyText: "No star or fandom goes by that name"
            }
        }
    }
}
