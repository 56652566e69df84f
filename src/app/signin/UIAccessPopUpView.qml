pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

InputBlocker {
    id: root
    required property UIAccessPopup popup
    readonly property bool busy: popup.bSend || popup.accountSigningIn

    ContentImage { anchors { fill: parent; leftMargin: -56 } path: "Images/SignIn"; fillMode: Image.PreserveAspectCrop; mipmap: false }
    ContentImage { x: 304; y: 128; width: 640; path: "Images/Logo" }

    Card {
        anchors { right: parent.right; rightMargin: 40; verticalCenter: parent.verticalCenter }
        width: 616
        height: 984

        ListView {
            id: carousel
            objectName: "carousel"
            y: 24
            width: parent.width
            height: 392
            clip: true
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            highlightRangeMode: ListView.StrictlyEnforceRange
            highlightMoveDuration: Theme.slow
            onCurrentIndexChanged: root.popup.SetSnapScrollText(currentIndex)
            Binding on currentIndex { value: root.popup.page }
            model: [
                { picture: "Star", title: "Meet your fandom", text: "Walk the plaza with fans of your star." },
                { picture: "Birthday", title: "Party together", text: "Dance and cheer in your star's room." },
                { picture: "Tip", title: "Be yourself", text: "Style an avatar that is all your own." }
            ]

            delegate: Column {
                id: page
                required property var modelData

                width: carousel.width
                spacing: 8

                ContentImage { width: parent.width; height: 256; path: "Images/Spots/" + page.modelData.picture }
                TitleText { anchors.horizontalCenter: parent.horizontalCenter; text: page.modelData.title }
                CaptionText { anchors.horizontalCenter: parent.horizontalCenter; text: page.modelData.text }
            }
        }
        PageDots { anchors.horizontalCenter: parent.horizontalCenter; y: 424; count: root.popup.pageCount; current: root.popup.page }
        ColumnLayout {
            anchors { fill: parent; margins: 40; topMargin: 480; bottomMargin: 8 }
            spacing: 0

            PrimaryButton {
                objectName: "btnGoogleLogin"
                Layout.fillWidth: true
                enabled: !root.busy
                glyph: "account_circle"
                text: "Sign in or join"
                onClicked: root.popup.OnClick_SocialLogin()
            }
            CaptionText {
                objectName: "accountHint"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 16
                color: root.popup.accountFailed ? Theme.danger : Theme.muted
                text: root.popup.accountFailed ? "Sign-in failed. Please try again." : "New? Start here. No key needed."
            }
            RowLayout {
                Layout.topMargin: 48
                spacing: 16

                Rectangle { Layout.fillWidth: true; implicitHeight: 2; color: Theme.line }
                CaptionText { text: "or, if you were given a key" }
                Rectangle { Layout.fillWidth: true; implicitHeight: 2; color: Theme.line }
            }
            RowLayout {
                Layout.topMargin: 24
                spacing: 16

                InputField {
                    objectName: "inputField"
                    Layout.fillWidth: true
                    implicitHeight: Theme.touchSize
                    enabled: !root.busy
                    glyph: "vpn_key"
                    placeholderText: "Access key"
                    echoMode: TextInput.Password
                    maximumLength: 128
                    invalid: root.popup.keyRefused
                    text: root.popup.keyText
                    onTextEdited: root.popup.OnValueChange(text)
                    onAccepted: root.popup.OnClick_Confirm()
                }
                IconButton {
                    objectName: "startButton"
                    enabled: root.popup.keyText !== "" && !root.busy
                    glyph: "arrow_forward"
                    text: "Start"
                    onClicked: root.popup.OnClick_Confirm()
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                CaptionText {
                    objectName: "warnningText"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    visible: root.popup.keyRefused
                    color: Theme.danger
                    text: "That key did not work. Please check it."
                }
                LoadingDots { objectName: "signingIn"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } visible: root.busy }
            }
            BaseButton {
                objectName: "eulaButton"
                Layout.alignment: Qt.AlignHCenter
                horizontalPadding: 32
                text: "Terms of use"
                contentItem: CaptionText { verticalAlignment: Text.AlignVCenter; font.underline: true; text: "Terms of use" }
                onClicked: root.popup.OnClick_EULA()
            }
        }
    }
}
