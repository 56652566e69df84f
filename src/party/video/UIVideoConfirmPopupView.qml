import QtQuick
import QtQuick.Layouts
import Quovara

DialogCard {
    id: root
    required property UIVideoConfirmPopup popup

    cardWidth: 1000

    TitleText { Layout.alignment: Qt.AlignHCenter; text: "Add this video?" }
    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: width * 9 / 16
        radius: 24
        color: Theme.ink
        clip: true

        RemotePicture { anchors.fill: parent; visible: !root.popup.videoLoadCompleted; source: root.popup.thumbnailURL }
        VideoFrame {
            objectName: "PreviewPlayer"
            anchors.fill: parent
            url: root.popup.mediaUrl
            playing: root.popup.videoLoadCompleted
            onPrepared: root.popup.OnVideoLoaded()
            onFailed: reason => root.popup.OnVideoFailed(reason)
        }
        LoadingDots { anchors.centerIn: parent; visible: root.popup.isWaiting }
    }
    BodyText { objectName: "VideoTitle"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight; font.weight: Font.DemiBold; text: root.popup.VideoTitle }
    CaptionText { objectName: "VideoLength"; Layout.alignment: Qt.AlignHCenter; visible: text !== ""; text: root.popup.lengthText }
    RowLayout {
        spacing: 24
        SecondaryButton { objectName: "ExitBtn"; Layout.fillWidth: true; text: "Back"; onClicked: root.popup.OnClick_Exit() }
        PrimaryButton { objectName: "OKBtn"; Layout.fillWidth: true; text: "Add to the list"; enabled: root.popup.videoLoadCompleted; onClicked: root.popup.OnClick_OK() }
    }
}
