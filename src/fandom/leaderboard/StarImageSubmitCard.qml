import QtQuick
import QtQuick.Layouts
import Quovara

// Replacing a star's picture: the current one until another is picked, then that one, squashed as it will be stored.
DialogCard {
    id: root
    required property UILeaderboardImageSubmitPopup submit

    cardWidth: 820

    TitleText {
        objectName: "titleText"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: root.submit.titleText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    Item {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 400
        Layout.preferredHeight: 400

        RemotePicture {
            objectName: "currentImage"
            anchors.fill: parent
            visible: root.submit.photoImage === ""
            starIndex: root.submit.starIndex
            path: "Images/LeaderBoardImages/UI_img_ProfileDefault_001"
        }
        Image {
            objectName: "photoImage"
            anchors.fill: parent
            visible: root.submit.photoImage !== ""
            fillMode: Image.PreserveAspectCrop
            source: root.submit.photoImage
        }
        IconButton {
            objectName: "pickButton"
            anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
            text: "Pick a picture"
            glyph: "photo_library"
            enabled: !root.submit.isUploading
            onClicked: root.submit.OnClick_UploadPhoto()
        }
    }
    CaptionText {
        objectName: "stateText"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: root.submit.isUploading ? "Sending the picture…" : "Everyone sees this picture wherever the star is shown."
        wrapMode: Text.Wrap
        color: Theme.muted
    }
    RowLayout {
        spacing: 24
        SecondaryButton { objectName: "cancelButton"; Layout.fillWidth: true; text: "Cancel"; onClicked: root.submit.OnClick_Cancel() }
        PrimaryButton { objectName: "okButton"; Layout.fillWidth: true; text: "OK"; enabled: root.submit.okButton; onClicked: root.submit.OnClick_Submit() }
    }
}
