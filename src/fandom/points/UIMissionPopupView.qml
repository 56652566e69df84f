import QtQuick
import QtQuick.Layouts
import Quovara

DialogCard {
    id: root
    required property UIMissionPopup popup

    TitleText { objectName: "titleText"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: root.popup.titleText }
    RemotePicture {
        objectName: "missionImage"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 720
        Layout.preferredHeight: 405
        source: root.popup.missionImage
        path: "Images/Spots/Mission"
    }
    BodyText { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; color: Theme.muted; text: "Claim 20 points for your ultimate star." }
    RowLayout {
        spacing: 24
        SecondaryButton { objectName: "exitButton"; Layout.fillWidth: true; text: "Later"; onClicked: root.popup.ExitPopup() }
        PrimaryButton { objectName: "claimButton"; Layout.fillWidth: true; text: "Claim"; onClicked: root.popup.OnClick_Claim() }
    }
}
