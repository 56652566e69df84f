pragma ComponentBehavior: Bound
import QtQuick
import Quovara

FullPage {
    id: root
    required property UIChooseStarList popup

    title: "Change your ultimate star"
    onBack: popup.ExitPopup()

    SearchBar {
        id: search
        objectName: "inputField"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 48 }
        placeholderText: "Search by name"
        onTextChanged: root.popup.OnValueChanged(text)
    }
    RowList {
        objectName: "Content"
        anchors { left: parent.left; right: parent.right; top: search.bottom; bottom: parent.bottom; margins: 48 }
        emptyText: search.text === "" ? "Type a star's name." : "No star has that name."
        model: root.popup.StarContents
        delegate: StarContentView { onClicked: root.popup.OnClick_Chip(row.star_index, row.star_tag) }
    }
}
