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
        // In landscape the address sits here; in portrait it has a line of its own under the buttons.
        Item { id: headerSlot; Layout.fillWidth: true; Layout.fillHeight: true },
        IconButton { objectName: "shareButton"; text: "Share"; glyph: "share"; onClicked: root.popup.OnClick_Share() },
        IconButton { objectName: "exitButton"; text: "Close"; glyph: "close"; onClicked: root.popup.OnClick_Exit() }
    ]
    onBack: popup.OnClick_Exit()

    readonly property bool isPortrait: width < height

    WebViewController {}
    Connections {
        target: root.popup
        function onToastWanted() { toastAnim.restart() }
    }
    Rectangle {
        id: addressLine
        width: parent.width
        height: root.isPortrait ? 136 : 0
        color: Theme.surface
    }
    InputField {
        objectName: "LinkIF"
        parent: root.isPortrait ? addressLine : headerSlot
        anchors {
            left: parent.left
            right: parent.right
            verticalCenter: parent.verticalCenter
            leftMargin: root.isPortrait ? 48 : 0
            rightMargin: root.isPortrait ? 48 : 0
        }
        implicitHeight: Theme.touchSize
        glyph: "public"
        placeholderText: "An address"
        // Unless it is being edited, the field shows the site, from its start.
        text: activeFocus ? root.popup.address : root.popup.site
        onTextChanged: if (!activeFocus) cursorPosition = 0
        onActiveFocusChanged: if (!activeFocus) cursorPosition = 0
        onAccepted: root.popup.SubmitURL(text)
    }
    Item {
        objectName: "viewAreaRect"
        anchors { fill: parent; topMargin: addressLine.height }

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
