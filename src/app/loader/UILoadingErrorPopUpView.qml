import QtQuick
import Quovara

MessageDialog {
    required property UILoadingErrorPopUp panel

    picture: "Images/Spots/Error"
    title: "The download failed"
    message: "Please check your connection and start Quovara again."
    onAccepted: panel.OnClickOK()
}
