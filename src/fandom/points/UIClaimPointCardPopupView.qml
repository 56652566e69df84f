import QtQuick
import QtQuick.Layouts
import Quovara

DialogCard {
    id: root
    required property UIClaimPointCardPopup popup

    Rectangle {
        objectName: "pointCard"
        Layout.alignment: Qt.AlignHCenter
        width: 560
        height: 320
        radius: 40
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.primary }
            GradientStop { position: 1; color: Theme.pink }
        }
        Column {
            anchors.centerIn: parent
            spacing: 8
            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "bolt"; size: 96; color: Theme.gold }
            TitleText { anchors.horizontalCenter: parent.horizontalCenter; text: "+100"; color: Theme.surface; font.pixelSize: 80 }
            CaptionText { anchors.horizontalCenter: parent.horizontalCenter; text: "vita points"; color: Theme.line }
        }
    }
    TitleText { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: "Checked in!" }
    PrimaryButton { objectName: "claimButton"; Layout.fillWidth: true; text: "Claim"; onClicked: root.popup.OnClick_Claim() }
}
