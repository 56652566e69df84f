import QtQuick
import QtQuick.Layouts
import Quovara

// A card of the directory.
BaseButton {
    id: root
    required property var row

    objectName: "contentButton"
    width: 368
    padding: 24
    radius: Theme.radius
    fill: Theme.surface
    text: row.starName || row.title

    contentItem: ColumnLayout {
        spacing: 8

        CaptionText {
            objectName: "titleText"
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 8
            color: root.row.isSpecial ? Theme.primary : Theme.muted
            font.bold: true
            text: root.row.title
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: width
            Layout.bottomMargin: 16
            radius: 32
            color: Theme.tint

            Icon {
                objectName: "unSelectObject"
                anchors.centerIn: parent
                visible: root.row.needToSelectEventStar
                name: "add"
                size: 128
                color: Theme.primary
            }
            RemotePicture {
                objectName: "starImage"
                anchors.fill: parent
                visible: !root.row.needToSelectEventStar
                radius: 32
                starIndex: root.row.starIndex
            }
            LiveMarks { x: 16; y: 16; chat: root.row.isChatLive; streaming: root.row.isStreamingLive }
        }
        TitleText {
            objectName: "starNameText"
            Layout.fillWidth: true
            font.pixelSize: 44
            text: root.row.needToSelectEventStar ? "Choose yours" : root.row.starName
        }
        CaptionText { objectName: "fandomNameText"; Layout.fillWidth: true; text: root.row.fandomName }
        Item { Layout.fillHeight: true }
        RowLayout {
            objectName: "selectObject"
            visible: !root.row.needToSelectEventStar
            spacing: 8

            Badge { objectName: "gradeText"; visible: text !== ""; text: root.row.grade }
            Item { Layout.fillWidth: true }
            Icon { name: "group"; size: 40; color: Theme.primary }
            BodyText { objectName: "countText"; font.weight: Font.DemiBold; text: root.row.count }
        }
    }
}
