import QtQuick
import QtQuick.Layouts
import Quovara

DialogCard {
    id: root
    required property UIChooseEventStar popup
    readonly property int playedTwinkle: root.popup.twinkle
    onPlayedTwinkleChanged: twinkleAnim.restart()

    picture: "Images/Spots/Star"

    TitleText { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: "Choose your Event Star" }
    BodyText {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.muted
        text: "Check in during the event to earn points for the star you support."
    }
    ListRow {
        id: field
        objectName: "searchButton"
        Layout.fillWidth: true
        fill: Theme.tint
        text: root.popup.starNameText || "Search the event's stars"
        leading: Icon { name: "search"; size: 56; color: Theme.muted }
        onClicked: root.popup.OnClick_Search()

        Icon {
            objectName: "starNameText"
            visible: root.popup.starNameText !== ""
            name: "star"
            size: 56
            color: root.popup.selectedColor
            SequentialAnimation on scale {
                id: twinkleAnim
                running: false
                NumberAnimation { to: 1.4; duration: 150; easing.type: Easing.OutCubic }
                NumberAnimation { to: 1; duration: 200; easing.type: Easing.OutCubic }
            }
        }
    }
    RowLayout {
        spacing: 24
        SecondaryButton { objectName: "selectLaterButton"; Layout.fillWidth: true; text: "Select later"; onClicked: root.popup.OnClick_SelectLater() }
        PrimaryButton {
            objectName: "continueButton"
            Layout.fillWidth: true
            enabled: root.popup.canContinue
            text: "Continue"
            onClicked: root.popup.OnClick_Continue()
        }
    }
}
