pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

DialogCard {
    id: root
    required property UISameFandomRequestFriendPopup popup
    cardWidth: 1400

    TitleText { objectName: "titleText"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: root.popup.titleText }
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 560
        GridView {
            objectName: "grid"
            anchors.fill: parent
            clip: true
            visible: !root.popup.isEmpty
            cellWidth: 256
            cellHeight: 272
            model: root.popup.users
            delegate: RequestFriendContentView {
                isSelect: row.isSelect
                onChosen: (midx) => root.popup.ClickCallBack(midx)
            }
        }
        EmptyState { objectName: "emptyImage"; anchors.centerIn: parent; visible: root.popup.isEmpty; text: "No other fans to meet yet." }
    }
    RowLayout {
        spacing: 24
        SecondaryButton { objectName: "skipButton"; Layout.fillWidth: true; text: "Skip"; onClicked: root.popup.OnClick_Skip() }
        SecondaryButton { objectName: "allSendButton"; Layout.fillWidth: true; enabled: !root.popup.isEmpty; text: "Select all"; onClicked: root.popup.OnClick_SelectAll() }
        PrimaryButton { objectName: "confirmButton"; Layout.fillWidth: true; text: "Done"; onClicked: root.popup.OnClick_Confirm() }
    }
}
