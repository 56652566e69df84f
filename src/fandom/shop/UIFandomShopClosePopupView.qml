import QtQuick
import Quovara

MessageDialog {
    id: root
    required property UIFandomShopClosePopup popup

    picture: "Images/Spots/Exit"
    title: popup.titleText
    titleName: "titleText"
    message: popup.descText
    messageName: "descText"
    onAccepted: popup.ExitPopup()
}
