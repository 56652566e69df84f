import QtQuick
import QtQuick.Layouts
import Quovara

MessageDialog {
    id: root
    required property P_UIRevealedSoonPopup popup

    cardWidth: 920
    picture: "Images/Spots/Star"
    title: "Counting the votes"
    message: popup.descText
    messageName: "descText"
    okText: "Close"
    onAccepted: popup.OnClick_Close()

    LoadingDots { objectName: "loadingObj"; Layout.alignment: Qt.AlignHCenter; visible: root.popup.isLoading }
}
