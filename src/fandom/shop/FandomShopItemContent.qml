pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

// A product card: its picture, badge, name and price in gold.
BaseButton {
    id: root
    required property var row

    objectName: "FandomShopItemContent"
    radius: Theme.radius
    fill: Theme.surface
    padding: 20
    text: row.name

    contentItem: ColumnLayout {
        spacing: 12

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: 28
            color: Theme.tint
            clip: true
            ContentImage { objectName: "itemImage"; anchors.fill: parent; fillMode: Image.PreserveAspectCrop; path: root.row.imagePath }
            Repeater {
                objectName: "ShowCards"
                model: ["New", "Hot", "Event"]
                Badge {
                    required property int index
                    required property string modelData
                    x: 16
                    y: 16
                    visible: root.row.badge === index
                    text: modelData
                    color: [Theme.mint, Theme.pink, Theme.gold][index]
                    ink: index === 2 ? Theme.ink : Theme.surface
                }
            }
        }
        BodyText { objectName: "itemNameText"; Layout.fillWidth: true; font.weight: Font.DemiBold; elide: Text.ElideRight; text: root.row.name }
        Row {
            spacing: 10
            Icon { name: "bolt"; size: 36; color: Theme.gold; anchors.verticalCenter: parent.verticalCenter }
            TitleText { objectName: "itemPriceText"; font.pixelSize: 40; color: "#E0A200"; text: root.row.price }
        }
    }
}
