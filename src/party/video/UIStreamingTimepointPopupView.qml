import QtQuick
import QtQuick.Layouts
import Quovara

DialogCard {
    id: root
    required property UIStreamingTimepointPopup popup

    picture: "Images/Spots/Star"

    BodyText {
        objectName: "descText"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.popup.descText
    }
    PrimaryButton { objectName: "CloseButton"; Layout.fillWidth: true; text: "Yay!"; onClicked: root.popup.OnClick_Close() }
}
