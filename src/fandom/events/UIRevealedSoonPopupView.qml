import QtQuick
import QtQuick.Layouts
import Quovara

MessageDialog {
    id: root
    required property UIRevealedSoonPopup popup

    picture: "Images/Spots/Star"
    title: "Counting the votes"
    message: popup.descText
    messageName: "descText"
    okText: "OK"
    onAccepted: popup.OnClick_OK()

    LoadingDots { objectName: "loadingObj"; Layout.alignment: Qt.AlignHCenter; visible: root.popup.isLoading }
}
