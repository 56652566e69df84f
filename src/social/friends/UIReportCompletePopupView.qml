import QtQuick
import Quovara

MessageDialog {
    id: root
    required property UIReportCompletePopup popup

    title: "Thanks for telling us"
    message: "We have your report and will look into it."
    okText: "Done"
    onAccepted: root.popup.ClosePopup()
}
