import QtQuick
import QtQuick.Layouts
import Quovara

DialogCard {
    id: root
    required property UIFandomShopItemPurchasePopup popup

    picture: "Images/Spots/Star"

    TitleText { objectName: "titleText"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: root.popup.titleText }
    RichText { objectName: "desc1Text"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; markup: root.popup.desc1Text }
    RichText { objectName: "desc2Text"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.captionSize; markup: root.popup.desc2Text }
    RowLayout {
        Layout.topMargin: 8
        spacing: 24
        SecondaryButton { objectName: "cancelButton"; Layout.fillWidth: true; text: "Cancel"; onClicked: root.popup.OnClick_Cancel() }
        PrimaryButton { objectName: "okButton"; Layout.fillWidth: true; text: "OK"; enabled: root.popup.okEnabled; onClicked: root.popup.OnClick_Ok() }
    }
}
