import QtQuick
import QtQuick.Layouts
import Quovara

FullPage {
    id: root
    required property UIWebview popup

    title: ""
    canGoBack: false
    headerContent: [
        IconButton { objectName: "backButton"; text: "Back"; glyph: "arrow_back"; enabled: root.popup.canGoBack; onClicked: root.popup.OnClick_Back() },
        IconButton { objectName: "fowardButton"; text: "Forward"; glyph: "arrow_forward"; enabled: root.popup.canGoForward; onClicked: root.popup.OnClick_Foward() },
        IconButton { objectName: "reloadButton"; text: "Reload"; glyph: "refresh"; onClicked: root.popup.OnClick_Reload() },
        InputField {
            objectName: "LinkIF"
            Layout.fillWidth: true
            implicitHeight: Theme.touchSize
            glyph: "public"
            placeholderText: "An address"
            // Unless it is being edited, the field shows the site, from its start.
            text: activeFocus ? root.popup.address : root.popup.site
            onTextChanged: if (!activeFocus) cursorPosition = 0
            onActiveFocusChanged: if (!activeFocus) cursorPosition = 0
            onAccepted: root.popup.SubmitURL(text)
        },
        IconButton { objectName: "shareButton"; text: "Share"; glyph: "share"; onClicked: root.popup.OnClick_Share() },
        IconButton { objectName: "exitButton"; text: "Close"; glyph: "close"; onClicked: root.popup.OnClick_Exit() }
    ]
    onBack: popup.OnClick_Exit()

    WebViewController {}
    Connections {
        target: root.popup
        function onToastWanted() { toastAnim.restart() }
    }
    Item {
        objectName: "viewAreaRect"
        anchors.fill: parent

        EmptyState {
            objectName: "emptyImage"
            anchors.centerIn: parent
            visible: root.popup.showsEmpty
            text: "Nothing to show yet"
        }
    }
    Toast {
        id: toast
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 64 }
        z: 1
        opacity: 0
        visible: opacity > 0
        markup: root.popup.infoText
    }
    SequentialAnimation {
        id: toastAnim
        Ease { target: toast; property: "opacity"; from: 0; to: 1 }
        PauseAnimation { duration: 2200 }
        Ease { target: toast; property: "opacity"; to: 0 }
    }
}
