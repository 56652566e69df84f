import QtQuick
import QtQuick.Layouts
import Quovara

DialogCard {
    id: root
    required property StreamingListInfoPopup popup

    cardWidth: 1000

    TitleText { Layout.alignment: Qt.AlignHCenter; text: "How the streaming list works" }
    Repeater {
        model: [
            ["playlist_add", "The room's administrators add videos: browse the video site or paste a link, check the preview, and add it."],
            ["play_circle", "The ambassador or a co-creator starts the party. Everyone in the room sees the same second."],
            ["touch_app", "They hold a row for a second to play, delete, restart or pause it. The video playing stays on top."],
            ["forum", "Stand in front of the screen to hear it and to write in the Live Party Chat."]
        ]
        RowLayout {
            required property var modelData
            Layout.fillWidth: true
            spacing: 24
            Icon { Layout.alignment: Qt.AlignTop; name: parent.modelData[0]; size: 48; color: Theme.primary }
            BodyText { Layout.fillWidth: true; wrapMode: Text.Wrap; text: parent.modelData[1] }
        }
    }
    PrimaryButton { objectName: "ExitBtn"; Layout.fillWidth: true; text: "Got it"; onClicked: root.popup.ExitPopup() }
}
