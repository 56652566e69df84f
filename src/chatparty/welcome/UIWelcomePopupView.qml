import QtQuick
import QtQuick.Layouts
import Quovara

// Join a chat party of one's fandom, open one, or look around first.
DialogCard {
    id: root
    required property UIWelcomePopup popup

    cardWidth: 1400

    RowLayout {
        Layout.fillWidth: true
        spacing: 56

        ColumnLayout {
            Layout.preferredWidth: 560
            spacing: 16

            ContentImage {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 220
                Layout.preferredHeight: 220
                path: "Images/Spots/Star"
            }
            BodyText {
                objectName: "descText"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                text: root.popup.descText
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 24

            PrimaryButton {
                objectName: "joinButton"
                Layout.fillWidth: true
                text: root.popup.joinText.replace("\n", " ")
                onClicked: root.popup.OnClick_Join()
            }
            SecondaryButton {
                objectName: "createButton"
                Layout.fillWidth: true
                text: root.popup.createText
                onClicked: root.popup.OnClick_Create()
            }
            TextButton {
                objectName: "exploreButton"
                Layout.alignment: Qt.AlignHCenter
                text: "Explore the café first"
                onClicked: root.popup.OnClick_Explore()
            }
        }
    }
}
