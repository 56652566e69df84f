import QtQuick
import QtQuick.Layouts
import Quovara

// One reward in full, with arrows to the previous and next.
Scrim {
    id: root
    required property UIFandomShopItemDetailPopup popup

    Card {
        anchors.centerIn: parent
        width: 1580
        height: 820
        Ease on scale { from: 0.94; to: 1; duration: Theme.slow }

        RowLayout {
            anchors { fill: parent; margins: 48 }
            spacing: 48

            Rectangle {
                Layout.preferredWidth: 520
                Layout.fillHeight: true
                radius: Theme.radius
                color: Theme.tint
                clip: true
                ContentImage { objectName: "itemImage"; anchors.fill: parent; fillMode: Image.PreserveAspectCrop; path: root.popup.itemImage }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 24

                TitleText { objectName: "titleText"; Layout.fillWidth: true; wrapMode: Text.Wrap; text: root.popup.titleText }
                Row {
                    spacing: 12
                    Icon { name: "bolt"; size: 48; color: Theme.gold; anchors.verticalCenter: parent.verticalCenter }
                    TitleText { objectName: "itemPriceText"; color: "#E0A200"; text: root.popup.itemPriceText }
                }
                BodyText { objectName: "descriptionText"; Layout.fillWidth: true; wrapMode: Text.Wrap; text: root.popup.descriptionText }
                CaptionText { objectName: "cautionText"; Layout.fillWidth: true; wrapMode: Text.Wrap; color: Theme.muted; text: root.popup.cautionText }
                Item { Layout.fillHeight: true }
                RowLayout {
                    spacing: 24
                    IconButton { objectName: "leftArrowButton"; text: "Previous"; glyph: "chevron_left"; enabled: root.popup.leftArrowEnabled; opacity: enabled ? 1 : 0.35; onClicked: root.popup.OnClick_Left() }
                    IconButton { objectName: "rightArrowButton"; text: "Next"; glyph: "chevron_right"; enabled: root.popup.rightArrowEnabled; opacity: enabled ? 1 : 0.35; onClicked: root.popup.OnClick_Right() }
                    Item { Layout.fillWidth: true }
                    SecondaryButton { objectName: "cancelButton"; text: "Back"; onClicked: root.popup.OnClick_Cancel() }
                    PrimaryButton { objectName: "okButton"; text: "Redeem"; glyph: "redeem"; onClicked: root.popup.OnClick_Ok() }
                }
            }
        }
    }
}
