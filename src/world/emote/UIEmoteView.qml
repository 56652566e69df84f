pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

Card {
    id: root
    required property UIEmote panel

    objectName: "emote"
    width: 704
    visible: panel.isShown && !panel.showsEmoteBtn
    transform: Translate { x: (1 - root.panel.slide) * (root.width + 96) }

    InputBlocker {}
    ColumnLayout {
        anchors { fill: parent; margins: 16; topMargin: 8 }
        spacing: 8

        RowLayout {
            spacing: 16

            Icon { Layout.leftMargin: 16; name: "emoji_people"; size: 40; color: Theme.pink }
            TitleText { objectName: "titleText"; Layout.fillWidth: true; font.pixelSize: 40; text: root.panel.titleText }
            IconButton {
                objectName: "closeButton"
                text: "Close the emotes"
                glyph: "chevron_right"
                fill: "transparent"
                onClicked: root.panel.OnClick_CloseEmote()
            }
        }
        Tabs {
            Layout.fillWidth: true
            titles: root.panel.tabNames
            current: root.panel.emoteType
            onSelected: index => root.panel.OnClick_EmoteTap(index)
        }
        GridView {
            id: grid
            readonly property bool few: count <= 9

            objectName: "emoteContent"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 8
            Layout.topMargin: 8
            clip: true
            cellWidth: Math.floor(width / (few ? 3 : 5))
            cellHeight: Math.floor(height / (few ? 3 : 4))
            boundsBehavior: Flickable.StopAtBounds
            model: root.panel.emoteContent

            delegate: UIEmoteButtonView {
                width: grid.cellWidth - 8
                height: grid.cellHeight - 8
                playing: row.id === root.panel.playingId
            }
        }
    }
}
