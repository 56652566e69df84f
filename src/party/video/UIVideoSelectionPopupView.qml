import QtQuick
import QtQuick.Layouts
import Quovara

DialogCard {
    id: root
    required property UIVideoSelectionPopup popup

    TitleText { Layout.alignment: Qt.AlignHCenter; text: "Add a video" }
    BodyText { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; color: Theme.muted; text: "Find one on the video site, or paste its link." }
    PrimaryButton { objectName: "SearchBtn"; Layout.fillWidth: true; glyph: "travel_explore"; text: "Browse the video site"; onClicked: root.popup.OnClick_Search() }
    SecondaryButton { objectName: "LinkBtn"; Layout.fillWidth: true; text: "Paste a link"; onClicked: root.popup.OnClick_Link() }
    TextButton { objectName: "ExitBtn"; Layout.alignment: Qt.AlignHCenter; text: "Cancel"; onClicked: root.popup.ExitPopup() }
}
