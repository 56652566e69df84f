pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

// The ambassador picks friends for the free places, three to a line.
FullPage {
    id: root
    required property UIChatInviteAdminPopup popup

    title: root.popup.titleText
    onBack: root.popup.OnClick_Exit()
    headerContent: [
        IconButton { objectName: "infoButton"; text: "About this role"; glyph: "help"; onClicked: root.popup.OnClick_Info() }
    ]

    ColumnLayout {
        anchors { fill: parent; margins: 48 }
        spacing: 32

        CaptionText { objectName: "subtitleText"; Layout.fillWidth: true; color: Theme.muted; wrapMode: Text.Wrap; text: root.popup.subtitleText }
        SearchBar {
            objectName: "searchField"
            Layout.fillWidth: true
            placeholderText: "Search your friends"
            onTextChanged: root.popup.OnSearchChanged(text)
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            RowGrid {
                id: grid
                objectName: "candidateGrid"
                anchors.fill: parent
                cellWidth: width / 3
                cellHeight: 340
                model: root.popup.cells
                boundsBehavior: Flickable.DragOverBounds
                onDraggingChanged: if (!dragging && contentY + height > originY + contentHeight + 100) root.popup.OnPullEnd()

                delegate: Item {
                    id: cell
                    required property var row
                    width: grid.cellWidth
                    height: grid.cellHeight

                    Card {
                        objectName: "candidate_" + cell.row.userName
                        anchors { fill: parent; margins: 12 }
                        color: cell.row.bSelect ? Theme.tint : Theme.surface
                        border { width: cell.row.bSelect ? 6 : 0; color: Theme.primary }
                        Accessible.role: Accessible.CheckBox
                        Accessible.name: cell.row.userName
                        Accessible.checked: cell.row.bSelect

                        RemotePicture {
                            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 32 }
                            width: 168
                            height: 168
                            radius: 84
                            midx: cell.row.midx
                        }
                        Rectangle {
                            objectName: "checkMark"
                            visible: cell.row.bSelect
                            anchors { right: parent.right; top: parent.top; margins: 24 }
                            width: 56
                            height: 56
                            radius: 28
                            color: Theme.primary
                            Icon { anchors.centerIn: parent; name: "check"; size: 40; color: Theme.surface }
                        }
                        CaptionText {
                            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24 }
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            font.weight: Font.DemiBold
                            text: cell.row.userName
                        }
                        TapHandler { onTapped: root.popup.ClickButton(cell.row.midx) }
                    }
                }
            }
            EmptyState {
                objectName: "noResult"
                anchors.centerIn: parent
                visible: root.popup.isEmpty && !root.popup.isWaiting
                text: "No friends to invite here"
            }
            LoadingDots {
                objectName: "searchWaiting"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
                visible: root.popup.isWaiting
            }
        }
        RowLayout {
            spacing: 32
            BodyText { objectName: "countText"; font.weight: Font.DemiBold; text: root.popup.countText }
            PrimaryButton {
                objectName: "continueButton"
                Layout.fillWidth: true
                enabled: root.popup.canContinue
                text: "Continue"
                onClicked: root.popup.OnClick_Continue()
            }
        }
    }
}
