pragma ComponentBehavior: Bound
import QtQuick
import Quovara

FullPage {
    id: root
    required property UIChooseEventStarListPopup popup

    title: "Event stars"
    onBack: popup.ExitPopup()

    SearchBar {
        id: search
        objectName: "searchInputfield"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 48 }
        placeholderText: "Search by name"
        onTextChanged: root.popup.OnValueChanged(text)
    }
    GridView {
        objectName: "scrollViewContent"
        anchors { left: parent.left; right: parent.right; top: search.bottom; bottom: parent.bottom; margins: 48 }
        clip: true
        cellWidth: width / 3
        cellHeight: 168
        model: root.popup.eventStarInfos
        delegate: EventStarsContentView { onClicked: root.popup.OnClick_Row(row.starName) }
        EmptyState { anchors.centerIn: parent; visible: parent.count === 0; text: "No event star has that name." }
    }
}
