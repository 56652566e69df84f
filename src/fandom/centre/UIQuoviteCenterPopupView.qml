pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

// The centre menu: a button for each entry, some counting down to their event.
DialogCard {
    id: root
    required property UIQuoviteCenterPopup popup

    cardWidth: 900
    picture: "Images/Spots/Star"

    TitleText { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: "Community centre" }
    RowList {
        objectName: "menuScrollRect"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(contentHeight, 560)
        model: root.popup.buttons
        delegate: QuoviteCenterMenuButtonView { width: ListView.view.width }
    }
    SecondaryButton { objectName: "exitButton"; Layout.fillWidth: true; text: "Close"; onClicked: root.popup.OnClick_Exit() }
}
