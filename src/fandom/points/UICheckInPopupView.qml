import QtQuick
import QtQuick.Layouts
import Quovara

DialogCard {
    id: root
    required property UICheckInPopup popup
    readonly property int playedCheckinAnim: root.popup.checkinAnim
    onPlayedCheckinAnimChanged: checkinAnim.restart()

    TitleText { objectName: "topDescriptionText"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: root.popup.topDescriptionText }
    CaptionText { objectName: "dateDescription"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: root.popup.dateDescription }

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        width: 360
        height: 300
        radius: 40
        gradient: Gradient {
            GradientStop { position: 0; color: root.popup.isOpen ? Theme.gold : Theme.indigo }
            GradientStop { position: 1; color: root.popup.isOpen ? Theme.pink : Theme.primary }
        }
        Icon {
            id: box
            objectName: root.popup.isOpen ? "openBoxImage" : "closeBoxImage"
            anchors.centerIn: parent
            name: root.popup.isOpen ? "celebration" : "redeem"
            size: 180
            color: Theme.surface
            SequentialAnimation on scale {
                id: checkinAnim
                running: false
                NumberAnimation { to: 1.2; duration: 180; easing.type: Easing.OutBack }
                NumberAnimation { to: 1; duration: 220; easing.type: Easing.OutCubic }
            }
        }
        // The burst and the stars of a box that opens.
        Repeater {
            objectName: "starParticle"
            model: root.popup.isOpen ? 8 : 0
            Icon {
                required property int index
                name: "star"
                size: 40
                color: Theme.surface
                x: parent.width / 2 - 20 + Math.cos(index * Math.PI / 4) * 130
                y: parent.height / 2 - 20 + Math.sin(index * Math.PI / 4) * 110
                opacity: 0.85
            }
        }
    }
    TitleText {
        objectName: "countText"
        Layout.alignment: Qt.AlignHCenter
        visible: text !== ""
        text: root.popup.countText
        font.pixelSize: 72
        color: Theme.primary
    }
    BodyText { objectName: "subDescription1"; Layout.fillWidth: true; visible: text !== ""; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: root.popup.subDescription1; color: Theme.muted }
    BodyText { objectName: "subDescription2"; Layout.fillWidth: true; visible: text !== ""; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: root.popup.subDescription2; color: Theme.muted }
    CaptionText { objectName: "subDescription3"; Layout.fillWidth: true; visible: text !== ""; horizontalAlignment: Text.AlignHCenter; text: root.popup.subDescription3 }
    RowLayout {
        spacing: 24
        SecondaryButton { objectName: "infoButton"; Layout.fillWidth: true; text: "How it works"; glyph: "info"; onClicked: root.popup.OnClick_Info() }
        SecondaryButton { objectName: "exitButton"; Layout.fillWidth: true; text: "Close"; onClicked: root.popup.OnClick_Exit() }
        PrimaryButton { objectName: "checkInButton"; Layout.fillWidth: true; enabled: root.popup.isOpen; text: "Check in"; onClicked: root.popup.OnClick_CheckIn() }
    }
}
