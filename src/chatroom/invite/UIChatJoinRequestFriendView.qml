pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

// Fans of this star who are here too: a tap asks one to be friends.
DialogCard {
    id: root
    required property UIChatJoinRequestFriendPopup popup

    picture: "Images/Spots/Star"

    TitleText { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: "Fans of your star are here!" }
    CaptionText { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; color: Theme.muted; text: "Tap a fan to ask them to be friends." }
    GridView {
        objectName: "grid"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(2, Math.ceil(count / 3)) * cellHeight
        clip: true
        cellWidth: width / 3
        cellHeight: 272
        model: root.popup.users
        delegate: RequestFriendContentView {}
    }
    RowLayout {
        spacing: 24
        SecondaryButton { objectName: "skipButton"; Layout.fillWidth: true; text: "Skip"; onClicked: root.popup.OnClick_Close() }
        PrimaryButton { objectName: "closeButton"; Layout.fillWidth: true; text: "Done"; onClicked: root.popup.OnClick_Close() }
    }
}
