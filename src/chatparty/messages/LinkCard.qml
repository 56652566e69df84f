import QtQuick
import QtQuick.Layouts
import Quovara

// The preview of a message's link: the page's picture, title, description and address. The row comes once it is made.
Rectangle {
    id: card
    property var row
    signal opened()

    radius: 24
    color: Theme.surface
    border { width: 2; color: Theme.line }

    ColumnLayout {
        anchors { fill: parent; margins: 16 }
        spacing: 8

        RemotePicture {
            objectName: "ThumbnailImage"
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: 16
            source: card.row?.ogImage ?? ""
        }
        BodyText { objectName: "TitleText"; Layout.fillWidth: true; font.weight: Font.Bold; text: card.row?.ogTitle ?? "" }
        CaptionText { objectName: "DescText"; Layout.fillWidth: true; maximumLineCount: 2; wrapMode: Text.Wrap; text: card.row?.ogDesc ?? "" }
        CaptionText { objectName: "URLText"; Layout.fillWidth: true; color: Theme.primary; text: card.row?.ogUrl ?? "" }
    }
    TapHandler { onTapped: card.opened() }
}
