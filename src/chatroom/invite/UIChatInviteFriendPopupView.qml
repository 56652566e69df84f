pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

// Friends to invite into the chat party: search, choose, and the chosen ride along as chips.
FullPage {
    id: root
    required property UIChatInviteFriendPopup popup

    title: "Invite friends"
    onBack: root.popup.OnClick_Exit()
    headerContent: [
        Badge { objectName: "countText"; text: root.popup.countText; color: root.popup.bOpen ? Theme.gold : Theme.line }
    ]

    ColumnLayout {
        anchors { fill: parent; margins: 48 }
        spacing: 24

        SearchBar {
            objectName: "searchField"
            Layout.fillWidth: true
            placeholderText: "Search your friends"
            onTextChanged: root.popup.OnSearchChanged(text)
        }
        BaseButton {
            objectName: "selectAllButton"
            Layout.fillWidth: true
            text: "Select all"
            horizontalPadding: 24
            radius: 32
            fill: Theme.surface
            onClicked: root.popup.OnClick_SelectAll()
            contentItem: RowLayout {
                spacing: 24
                Rectangle {
                    objectName: root.popup.selectAllMark ? "selectAllOn" : "selectAllOff"
                    Layout.preferredWidth: 56
                    Layout.preferredHeight: 56
                    radius: 28
                    color: root.popup.selectAllMark ? Theme.primary : Theme.tint
                    border { width: 4; color: root.popup.selectAllMark ? Theme.primary : Theme.line }
                    Icon { anchors.centerIn: parent; visible: root.popup.selectAllMark; name: "check"; size: 40; color: Theme.surface }
                }
                BodyText { Layout.fillWidth: true; font.weight: Font.DemiBold; text: "Select all" }
            }
        }
        PullList {
            id: list
            objectName: "friendList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 8
            model: root.popup.friends
            loading: root.popup.isWaiting
            emptyText: "No friends to invite here"
            onReleased: if (contentY + height > originY + contentHeight + 100) root.popup.OnPullEnd()

            delegate: ListRow {
                id: friend
                required property var row
                objectName: "friend_" + row.userName
                width: list.width
                text: row.userName
                subtitle: row.location
                leading: RemotePicture { width: 96; height: 96; radius: 48; midx: friend.row.midx }
                onClicked: root.popup.OnClickContent(row.midx)
                Accessible.role: Accessible.CheckBox
                Accessible.checked: row.selected

                Rectangle {
                    objectName: "selectedMark"
                    visible: friend.row.selected
                    implicitWidth: 56
                    implicitHeight: 56
                    radius: 28
                    color: Theme.primary
                    Icon { anchors.centerIn: parent; name: "check"; size: 40; color: Theme.surface }
                }
            }
        }
        Rectangle {
            objectName: "selectedPanel"
            Layout.fillWidth: true
            Layout.preferredHeight: root.popup.bOpen ? 248 : 0
            visible: Layout.preferredHeight > 0
            radius: 40
            color: Theme.tint
            clip: true
            Behavior on Layout.preferredHeight { Ease {} }

            ListView {
                id: chips
                objectName: "selectedList"
                anchors { fill: parent; margins: 24 }
                orientation: ListView.Horizontal
                spacing: 16
                model: root.popup.chosen
                delegate: SelectedFriendContent {
                    onRemoved: root.popup.OnClickContent(row.midx)
                }
            }
        }
        PrimaryButton {
            objectName: "okButton"
            Layout.fillWidth: true
            enabled: root.popup.okEnabled
            text: "Invite"
            glyph: "send"
            onClicked: root.popup.OnClick_Submit()
        }
    }
}
