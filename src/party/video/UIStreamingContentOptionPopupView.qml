import QtQuick
import QtQuick.Layouts
import Quovara

BottomSheet {
    id: root
    required property UIStreamingContentOptionPopup popup

    sheetWidth: 960
    onDismissed: popup.ExitPopup()

    TitleText { Layout.alignment: Qt.AlignHCenter; text: "This video" }
    RowLayout {
        spacing: 24
        SecondaryButton { objectName: "LeftBtn"; Layout.fillWidth: true; text: root.popup.LeftBtnText; onClicked: root.popup.OnClick_Left() }
        PrimaryButton { objectName: "RightBtn"; Layout.fillWidth: true; text: root.popup.RightBtnText; onClicked: root.popup.OnClick_Right() }
    }
    TextButton { objectName: "CancelBtn"; Layout.alignment: Qt.AlignHCenter; text: "Cancel"; onClicked: root.popup.ExitPopup() }
}
