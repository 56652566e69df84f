import QtQuick
import Quovara

MessageDialog {
    required property UIMaintainancePopUp panel

    picture: "Images/Spots/Maintenance"
    title: panel.titleText || "Back in a moment"
    titleName: "titleText"
    message: panel.commentText || "Quovara is closed for maintenance. Please come back later."
    messageName: "commentText"
    onAccepted: panel.OnClick_OK()
}
