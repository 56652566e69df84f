pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

FullPage {
    id: root
    required property UIChatNoticeWrite popup

    anchors.fill: parent
    title: popup.bEdit ? "Edit post" : "New post"
    onBack: popup.OnClick_Exit(inputField.text, notiToggle.checked)
    headerContent: PrimaryButton {
        objectName: "okButton"
        text: "Post"
        onClicked: root.popup.OnClick_OK(inputField.text, notiToggle.checked, titleIF.text)
    }

    Flickable {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: footerRect.top }
        contentHeight: column.implicitHeight + 96
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            x: 48
            y: 48
            width: parent.width - 96
            spacing: 32

            CaptionText { objectName: "starText"; text: root.popup.starText; visible: text !== "" }
            MultiLineField {
                id: inputField
                objectName: "inputField"
                Layout.fillWidth: true
                placeholderText: "What would you like to tell your fandom?"
                maximumLength: Limits.boardPost
                text: root.popup.startText
                onActiveFocusChanged: activeFocus ? root.popup.OnBegineEdit() : root.popup.OnEndEdit()
            }
            Item {
                objectName: "picImage"
                visible: root.popup.currentType === 1
                Layout.preferredWidth: root.popup.previewWidth
                Layout.preferredHeight: root.popup.previewHeight
                Picked { anchors.fill: parent; source: root.popup.preview }
                IconButton {
                    objectName: "picExitButton"
                    anchors { right: parent.right; top: parent.top; margins: 12 }
                    visible: !root.popup.bEdit
                    text: "Remove picture"
                    glyph: "close"
                    onClicked: root.popup.ExitPicOrVote()
                }
            }
            Card {
                objectName: "vote"
                visible: root.popup.currentType === 2
                Layout.fillWidth: true
                implicitHeight: voteColumn.implicitHeight + 96
                color: Theme.tint

                ColumnLayout {
                    id: voteColumn
                    x: 48
                    y: 48
                    width: parent.width - 96
                    spacing: 24
                    RowLayout {
                        Layout.fillWidth: true
                        InputField { id: titleIF; objectName: "titleIF"; Layout.fillWidth: true; placeholderText: "Vote title"; maximumLength: Limits.voteTitle; readOnly: root.popup.voteLocked; text: root.popup.startTitle }
                        IconButton { objectName: "exitButton"; visible: !root.popup.voteLocked; text: "Remove vote"; glyph: "close"; onClicked: root.popup.ExitPicOrVote() }
                    }
                    Repeater {
                        model: root.popup.voteRows
                        delegate: RowLayout {
                            id: choice
                            required property var row
                            required property int index
                            objectName: "voteContent" + index
                            Layout.fillWidth: true
                            spacing: 16
                            InputField {
                                objectName: "descText"
                                Layout.fillWidth: true
                                placeholderText: "Choice " + (choice.index + 1)
                                maximumLength: Limits.voteTitle
                                readOnly: root.popup.voteLocked
                                text: choice.row.desc
                                onTextEdited: root.popup.SetChoiceText(choice.row.index, text)
                            }
                            BaseButton {
                                objectName: "picButton"
                                implicitWidth: Theme.buttonHeight
                                implicitHeight: Theme.buttonHeight
                                radius: 24
                                fill: Theme.surface
                                text: "Choice picture"
                                enabled: !root.popup.voteLocked
                                contentItem: Item {
                                    Icon { anchors.centerIn: parent; visible: choice.row.preview === ""; name: "image"; color: Theme.primary }
                                    Picked { anchors.fill: parent; visible: choice.row.preview !== ""; source: choice.row.preview }
                                }
                                onClicked: root.popup.PickChoiceImage(choice.row.index)
                            }
                            IconButton {
                                objectName: "deleteButton"
                                visible: !root.popup.voteLocked
                                enabled: root.popup.canDeleteChoice
                                text: "Delete choice"
                                glyph: "remove"
                                onClicked: root.popup.DeleteContent(choice.row.index)
                            }
                        }
                    }
                    TextButton { objectName: "addContent"; visible: root.popup.canAddChoice; text: "Add a choice"; glyph: "add"; onClicked: root.popup.OnClick_AddButton() }
                    CaptionText { visible: root.popup.voteLocked; text: "A vote cannot be changed once posted." }
                }
            }
        }
    }
    Rectangle {
        id: footerRect
        objectName: "footerRect"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: root.popup.footerLift }
        height: 152
        color: Theme.surface
        RowLayout {
            anchors { fill: parent; leftMargin: 48; rightMargin: 48 }
            spacing: 24
            IconButton { objectName: "picButton"; text: "Add picture"; glyph: "image"; enabled: !root.popup.bEdit && root.popup.currentType !== 1; onClicked: root.popup.OnClick_PicButton() }
            IconButton { objectName: "voteButton"; text: "Add vote"; glyph: "poll"; enabled: !root.popup.bEdit && root.popup.currentType !== 2; onClicked: root.popup.OnClick_VoteButton() }
            Item { Layout.fillWidth: true }
            SwitchButton {
                id: notiToggle
                objectName: "notiToggle"
                text: "Pin as notice"
                checked: root.popup.startPin
            }
        }
    }

    // A picture just picked from the gallery, or one that the board stores.
    component Picked: Item {
        id: picked
        property string source
        Image {
            anchors.fill: parent
            visible: picked.source.startsWith("file:")
            source: visible ? picked.source : ""
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }
        RemotePicture {
            anchors.fill: parent
            radius: 24
            visible: !picked.source.startsWith("file:")
            source: visible ? picked.source : ""
        }
    }
}
