import QtQuick
import Quovara

// A row of a hologram board: a product and its price, or a redemption with the star's picture.
Item {
    id: root
    required property var row
    property real px: 8

    height: row.height * px

    Item {
        objectName: "BeforeOpen"
        anchors.fill: parent
        visible: !root.row.isHistory

        BodyText { objectName: "ItemNameText"; x: 4 * root.px; y: 2 * root.px; width: parent.width - 8 * root.px; color: Theme.surface; font.pixelSize: 4.2 * root.px; elide: Text.ElideRight; text: root.row.productName }
        Row {
            x: 4 * root.px
            y: 9 * root.px
            spacing: root.px
            Icon { name: "bolt"; size: 4.5 * root.px; color: Theme.gold }
            BodyText { objectName: "ItemPriceText"; color: Theme.gold; font.pixelSize: 4.5 * root.px; font.weight: Font.Bold; text: root.row.price }
        }
        Rectangle { x: 4 * root.px; y: parent.height - height; width: parent.width - 8 * root.px; height: 2; color: "#4058D8FF" }
    }
    Item {
        objectName: "AfterOpen"
        anchors.fill: parent
        visible: root.row.isHistory

        RemotePicture {
            objectName: "StarImage"
            x: 4 * root.px
            y: 4 * root.px
            width: 14 * root.px
            height: 14 * root.px
            radius: 7 * root.px
            starIndex: root.row.starIndex
        }
        Rectangle {
            x: 4 * root.px
            y: 4 * root.px
            width: 14 * root.px
            height: 14 * root.px
            radius: 7 * root.px
            visible: root.row.starIndex === 0
            color: "#40FFFFFF"
            Icon { anchors.centerIn: parent; name: "auto_awesome"; size: 8 * root.px; color: Theme.surface }
        }
        CaptionText { objectName: "PurchasedItemText_StarName"; x: 21 * root.px; y: 4 * root.px; width: parent.width - 25 * root.px; color: "#8FE8FF"; font.pixelSize: 3.6 * root.px; elide: Text.ElideRight; text: root.row.starName }
        RichText {
            objectName: "PurchasedItemText_FandomItemName"
            x: 4 * root.px
            y: 20 * root.px
            width: parent.width - 8 * root.px
            height: 18 * root.px
            color: Theme.surface
            font.pixelSize: 3.8 * root.px
            maximumLineCount: 3
            elide: Text.ElideRight
            markup: root.row.fandomItemName
        }
    }
}
