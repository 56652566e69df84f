pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

// The own blocked words: they show as asterisks wherever chat text does.
DialogCard {
    id: root
    required property UIBlockPhrasePopup popup

    cardWidth: 1120

    RowLayout {
        spacing: 16
        Icon { name: "block"; color: Theme.primary; size: 56 }
        TitleText { Layout.fillWidth: true; text: "Blocked words" }
        IconButton { objectName: "infoButton"; text: "About blocked words"; glyph: "help"; onClicked: root.popup.OnClick_Info() }
        IconButton { objectName: "exitButton"; text: "Close"; glyph: "close"; onClicked: root.popup.OnClick_Exit() }
    }
    CaptionText {
        Layout.fillWidth: true
        color: Theme.muted
        wrapMode: Text.Wrap
        text: "Words of 3 to 15 letters. Swipe a word to remove it."
    }
    RowLayout {
        spacing: 16
        InputField {
            id: input
            objectName: "inputField"
            Layout.fillWidth: true
            glyph: "edit"
            placeholderText: "A word to hide"
            // Longer than a word may be, so that the editor can say why a long one is refused.
            maximumLength: 40
            text: root.popup.inputText
            onTextEdited: root.popup.OnInputChanged(text)
            onAccepted: root.popup.OnClick_Add()
        }
        PrimaryButton { objectName: "addButton"; text: "Add"; glyph: "add"; onClicked: root.popup.OnClick_Add() }
    }
    RowList {
        id: words
        objectName: "blockPhraseList"
        Layout.fillWidth: true
        Layout.preferredHeight: 480
        spacing: 8
        model: root.popup.blockPhraseContents
        emptyText: "No blocked words yet"

        delegate: SlideRow {
            id: word
            required property var row
            objectName: "word_" + row
            width: words.width
            implicitHeight: 128
            onTapped: isOpen ? close() : open()

            actions: BaseButton {
                objectName: "slideAction"
                anchors.fill: parent
                radius: 32
                fill: Theme.danger
                ink: Theme.surface
                text: "Remove"
                enabled: word.isOpen
                contentItem: Column {
                    spacing: 4
                    Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "delete"; color: Theme.surface }
                    CaptionText { anchors.horizontalCenter: parent.horizontalCenter; color: Theme.surface; text: "Remove" }
                }
                onClicked: { word.close(); root.popup.OnClick_Remove(word.row) }
            }
            Rectangle {
                anchors.fill: parent
                radius: 32
                color: Theme.surface
                Accessible.role: Accessible.Button
                Accessible.name: word.row

                Row {
                    anchors { left: parent.left; leftMargin: 32; verticalCenter: parent.verticalCenter }
                    spacing: 24
                    Icon { anchors.verticalCenter: parent.verticalCenter; name: "visibility_off"; color: Theme.primary }
                    BodyText { anchors.verticalCenter: parent.verticalCenter; width: word.width - 200; elide: Text.ElideRight; font.weight: Font.DemiBold; text: word.row }
                }
                Icon {
                    anchors { right: parent.right; rightMargin: 32; verticalCenter: parent.verticalCenter }
                    name: word.isOpen ? "chevron_right" : "chevron_left"
                    color: Theme.muted
                }
            }
        }
    }
}
