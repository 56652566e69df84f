import QtQuick
import QtQuick.Layouts
import Quovara

// The cut-out, to keep as the profile picture or to try again.
DialogCard {
    id: root
    required property UIProfileImageConfirmPopup popup

    cardWidth: 760

    TitleText { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: "Use this picture?" }
    Image {
        objectName: "profileImage"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 400
        Layout.preferredHeight: 400
        fillMode: Image.PreserveAspectCrop
        source: root.popup.picture
        layer.enabled: true
    }
    RowLayout {
        spacing: 24
        SecondaryButton { objectName: "cancelButton"; Layout.fillWidth: true; text: "Try again"; onClicked: root.popup.OnClick_Cancel() }
        PrimaryButton { objectName: "confirmButton"; Layout.fillWidth: true; text: "Use it"; onClicked: root.popup.OnClick_Confirm() }
    }
}
