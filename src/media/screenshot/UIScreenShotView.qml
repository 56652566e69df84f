import QtQuick
import Quovara

InputBlocker {
    id: root
    required property UIScreenShot popup

    Occluder {}
    // Painted small, as a blur has no detail to lose.
    RoundPicture {
        objectName: "blurScript"
        anchors.centerIn: parent
        width: parent.width / scale
        height: parent.height / scale
        scale: 4
        radius: 0
        image: root.popup.blurredScene
    }
    Rectangle { anchors.fill: parent; color: Qt.alpha(Theme.indigo, 0.55) }

    Card {
        id: photo
        anchors.horizontalCenter: parent.horizontalCenter
        y: 64
        width: picture.width + 40
        height: picture.height + 40
        Ease on scale { from: 1.25; to: 1; duration: Theme.slow }

        RoundPicture {
            id: picture
            objectName: "screenShotImage"
            anchors.centerIn: parent
            width: 1344
            height: 756
            radius: 24
            image: root.popup.screenShotImage
        }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: photo.bottom; topMargin: 40 }
        spacing: 32

        SecondaryButton {
            objectName: "shareButton"
            width: 320
            text: "Share"
            glyph: "share"
            onClicked: root.popup.OnClick_Share()
        }
        PrimaryButton {
            objectName: "saveButton"
            width: 320
            text: "Save"
            glyph: "file_download"
            onClicked: root.popup.SaveImageToGallery()
        }
    }
    CaptionText {
        objectName: "savedFile"
        anchors { left: photo.left; right: photo.right; bottom: parent.bottom; bottomMargin: 20 }
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideMiddle
        color: Theme.surface
        font.pixelSize: 24
        text: root.popup.savedFile
    }
    HudButton {
        objectName: "closeButton"
        anchors { right: parent.right; rightMargin: 64; top: photo.top }
        text: "Close"
        glyph: "close"
        onClicked: root.popup.ExitPopup()
    }

    Toast {
        id: toast
        anchors { horizontalCenter: parent.horizontalCenter; top: photo.top; topMargin: 48 }
        opacity: 0
        markup: root.popup.infoText
    }
    SequentialAnimation {
        objectName: "saveInfoAnim"
        Ease { target: toast; property: "opacity"; from: 0; to: 1 }
        PauseAnimation { duration: 2200 }
        Ease { target: toast; property: "opacity"; to: 0 }
    }

    // The shutter's flash
    Rectangle {
        anchors.fill: parent
        color: Theme.surface
        Ease on opacity { from: 0.8; to: 0; duration: Theme.slow }
    }
}
