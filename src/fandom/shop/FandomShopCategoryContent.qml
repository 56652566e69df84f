import QtQuick
import Quovara

// A category tab, or the loading tip that follows the tabs.
BaseButton {
    id: root
    required property var row
    required property int index

    objectName: row.isTip ? "LoadingDotsVerticalLoad" : "FandomShopCategoryContent"
    visible: !row.isTip || row.tipHeight > 0
    height: row.isTip ? row.tipHeight : 96
    radius: height / 2
    fill: row.isSelected ? Theme.primary : Theme.surface
    ink: row.isSelected ? Theme.surface : Theme.ink
    text: row.name
    enabled: !row.isTip
    Behavior on fill { ColorAnimation { duration: Theme.quick } }

    contentItem: Item {
        LoadingDotsVerticalLoad { anchors.centerIn: parent; visible: root.row.isTip; running: root.row.tipAnimates }
        BodyText { objectName: "CategoryNameText"; anchors.centerIn: parent; visible: !root.row.isTip; color: root.ink; font.weight: Font.DemiBold; text: root.row.name }
    }
}
