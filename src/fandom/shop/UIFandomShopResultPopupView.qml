import QtQuick
import Quovara

MessageDialog {
    id: root
    required property UIFandomShopResultPopup popup

    picture: popup.titleText === "Redeemed!" ? "Images/Spots/Star" : "Images/Spots/Error"
    title: popup.titleText
    titleName: "titleText"
    message: popup.descText
    messageName: "descText"
    onAccepted: popup.OnClick_Ok()
}
