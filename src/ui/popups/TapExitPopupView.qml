import QtQuick
import Quovara

MessageDialog {
    required property TapExitPopup panel

    picture: "Images/Spots/Exit"
    title: "Leaving already?"
    message: "Press Esc again to quit Quovara."
    okText: "Stay"
    onAccepted: panel.ClosePopup()
}
