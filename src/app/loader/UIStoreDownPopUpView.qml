import QtQuick
import Quovara

MessageDialog {
    required property UIStoreDownPopUp panel

    picture: "Images/Spots/Update"
    title: panel.titleText || "Time for an update"
    titleName: "titleText"
    message: panel.commentText || "Get the new version of Quovara to join the party."
    messageName: "commentText"
    okText: "Open the store"
    onAccepted: panel.OnClickOK()
}
