import QtQuick
import QtQuick.Layouts
import Quovara

// Join a chat party of one's fandom, open one, or look around first.
DialogCard {
    id: root
    required property UIWelcomePopup popup

    picture: "Images/Spots/Star"

    BodyText {
        objectName: "descText"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        text: root.popup.descText
    }
    RowLayout {
        Layout.topMargin: 8
        spacing: 24

        SecondaryButton {
            objectName: "createButton"
            Layout.fillWidth: true
            text: root.popup.createText
            onClicked: root.popup.OnClick_Create()
        }
        PrimaryButton {
            objectName: "joinButton"
            Layout.fillWidth: true
            text: root.popup.joinText.replace("\n", " ")
            onClicked: root.popup.OnClick_Join()
        }
    }
    TextButton {
        objectName: "exploreButton"
        Layout.alignment: Qt.AlignHCenter
        text: "Explore the café first"
        onClicked: root.popup.OnClick_Explore()
    }
}
