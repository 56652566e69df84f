import QtQuick
import Quovara

FullPage {
    id: root
    required property UISearchYoutubePopup popup

    title: "Find a video"
    headerContent: [
        PrimaryButton {
            objectName: "NextBtn"
            visible: root.popup.showsNext
            width: 320
            glyph: "arrow_forward"
            text: "Next"
            onClicked: root.popup.OnClick_Next()
        }
    ]
    onBack: popup.ExitPopup()

    WebViewController {}
    Item {
        objectName: "viewAreaRect"
        anchors.fill: parent

        LoadingDots { anchors.centerIn: parent; visible: root.popup.LoadingDots }
    }
}
