import QtQuick
import QtQuick.Layouts
import Quovara

DialogCard {
    id: root
    required property UITipPopup popup
    readonly property bool lastPage: popup.page === popup.pageCount - 1

    cardWidth: 1120
    picture: "Images/Spots/" + ["Star", "Birthday", "Tip", "Bell"][popup.page % 4]

    ColumnLayout {
        Layout.minimumHeight: 296
        spacing: 16

        TitleText {
            objectName: "titleText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.popup.titleText
        }
        BodyText {
            objectName: "subTitleText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            visible: text !== ""
            color: Theme.primary
            font.weight: Font.DemiBold
            text: root.popup.subTitleText
        }
        BodyText {
            objectName: "descText"
            Layout.fillWidth: true
            Layout.fillHeight: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 6
            color: Theme.muted
            text: root.popup.descText

            LoadingDots { objectName: "loadingDots"; anchors.centerIn: parent; visible: root.popup.isLoading }
        }
    }
    RowLayout {
        spacing: 24

        IconButton {
            objectName: "previousButton"
            text: "Previous page"
            glyph: "arrow_back"
            enabled: root.popup.page > 0
            onClicked: root.popup.SetActiveTipPopup(root.popup.page - 1)
        }
        PageDots { count: root.popup.pageCount; current: root.popup.page }
        Item { Layout.fillWidth: true }
        TextButton {
            objectName: "skipButton"
            visible: root.popup.canSkip && !root.lastPage
            text: "Skip"
            onClicked: root.popup.OnClick_Skip()
        }
        PrimaryButton {
            objectName: "nextButton"
            visible: !root.lastPage
            text: "Next"
            onClicked: root.popup.SetActiveTipPopup(root.popup.page + 1)
        }
        PrimaryButton {
            objectName: "confirmButton"
            visible: root.lastPage
            text: "Got it"
            onClicked: root.popup.OnClick_Confirm()
        }
    }
}
