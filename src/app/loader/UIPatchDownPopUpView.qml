import QtQuick
import QtQuick.Layouts
import Quovara

DialogCard {
    id: root
    required property UIPatchDownPopUp panel

    picture: "Images/Spots/Download"

    TitleText { Layout.alignment: Qt.AlignHCenter; text: "Setting the stage" }
    BodyText {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.muted
        text: "Quovara has new content to download before the doors open."
    }
    TitleText { objectName: "TxtPatchSize"; Layout.alignment: Qt.AlignHCenter; color: Theme.primary; text: root.panel.TxtPatchSize }
    PrimaryButton {
        objectName: "BtnOK"
        Layout.fillWidth: true
        glyph: "file_download"
        text: "Download"
        onClicked: root.panel.OnClickOK()
    }
}
