import QtQuick
import Quovara

MessageDialog {
    id: root
    required property UIFandomShopInfoPopup popup

    picture: "Images/Spots/Tip"
    title: "About the points shop"
    message: popup.descText
    messageName: "descText"
    onAccepted: popup.OnClick_Ok()
}
