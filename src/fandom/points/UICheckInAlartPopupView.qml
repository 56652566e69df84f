import QtQuick
import Quovara

MessageDialog {
    id: root
    required property UICheckInAlartPopup popup

    cardWidth: 920
    picture: "Images/Spots/Star"
    title: "Check-in time!"
    message: "Claim your check-in points for your Event Star."
    okText: "Claim"
    cancelText: "Later"
    onAccepted: popup.OnClick_Claim()
    onRejected: popup.ExitPopup()
}
