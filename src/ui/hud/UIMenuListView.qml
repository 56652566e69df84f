import QtQuick
import Quovara

// The user and the event along the top; places and people down the right edge, or along the top as well while the
// middle and the sides are kept for what is being watched.
Item {
    id: root
    required property UIMenuList panel
    property bool alongTop
    default property alias besideProfile: topRow.data

    objectName: "menuList"
    visible: panel.isShown

    Row {
        id: topRow
        spacing: 8

        ProfileButton {
            objectName: "profileBtn"
            text: root.panel.userName
            fandom: root.panel.fandomName
            enabled: root.panel.profileBtnEnabled
            onClicked: root.panel.OnClick_EnterProfile()
        }
        HudButton {
            objectName: "checkInBtn"
            text: "Check-in"
            glyph: "redeem"
            ink: Theme.gold
            onClicked: root.panel.OnClick_CheckIn()
        }
    }
    Grid {
        anchors.right: parent.right
        columns: root.alongTop ? 5 : 1
        spacing: root.alongTop ? 8 : 16
        move: Transition { Ease { properties: "x,y"; duration: Theme.slow } }

        HudButton {
            objectName: "partyroomListBtn"
            text: "Rooms"
            glyph: "explore"
            onClicked: root.panel.OnClick_PartyroomList()
        }
        HudButton {
            objectName: "partyListBtn"
            text: "Parties"
            glyph: "celebration"
            alertName: "partyListAlertImage"
            alert: root.panel.partyListAlert
            pulse: root.panel.pulse
            onClicked: root.panel.OnClick_WelcomePopup()
        }
        HudButton {
            objectName: "friendBtn"
            text: "Friends"
            glyph: "group"
            alertName: "friendListAlertImage"
            alert: root.panel.friendListAlert
            pulse: root.panel.pulse
            onClicked: root.panel.OnClick_EnterFriendSystem()
        }
        HudButton {
            objectName: "dmBtn"
            text: "Messages"
            glyph: "mail"
            alertName: "dmAlertImage"
            alert: root.panel.dmAlert
            pulse: root.panel.pulse
            onClicked: root.panel.OnClick_EnterDM()
        }
        HudButton {
            objectName: "noticeBtn"
            text: "Alerts"
            glyph: "notifications"
            enabled: root.panel.noticeBtnEnabled
            alertName: "noticeAlertImage"
            alert: root.panel.noticeAlert
            pulse: root.panel.pulse
            onClicked: root.panel.OnClick_EnterNotification()
        }
    }
}
