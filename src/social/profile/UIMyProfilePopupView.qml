import QtQuick
import QtQuick.Layouts
import Quovara

// The own profile: the avatar, the stars, the invite link, and the ways to change them.
FullPage {
    id: root
    required property UIMyProfilePopup popup

    title: "My profile"
    onBack: root.popup.OnClickExit()
    headerContent: [
        IconButton { objectName: "dmButton"; text: "Messages"; glyph: "chat"; onClicked: root.popup.OnClick_DMMessage() },
        IconButton { objectName: "settingButton"; text: "Settings"; glyph: "settings"; onClicked: root.popup.OnClick_EnterSetting() }
    ]

    RowLayout {
        anchors { fill: parent; margins: 48 }
        spacing: 48

        ProfileAvatar {
            Layout.preferredWidth: 720
            Layout.fillHeight: true
            onDragged: (dx, dy) => root.popup.OnDrag(dx, dy)

            PrimaryButton {
                objectName: "customizeButton"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
                glyph: "checkroom"
                text: "Customize"
                onClicked: root.popup.OnClcikCustomize()
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 28

            RowLayout {
                spacing: 32
                Item {
                    implicitWidth: 176
                    implicitHeight: 176
                    RemotePicture {
                        objectName: "profileImage"
                        anchors.fill: parent
                        radius: 88
                        midx: root.popup.profileMidx
                        revision: root.popup.pictureRevision
                    }
                    IconButton {
                        objectName: "profileEditButton"
                        anchors { right: parent.right; bottom: parent.bottom; margins: -8 }
                        text: "Make a profile picture"
                        glyph: "photo_camera"
                        fill: Theme.surface
                        onClicked: root.popup.OnClick_ProfileEdit()
                    }
                }
                TitleText {
                    objectName: "userName"
                    Layout.fillWidth: true
                    text: root.popup.userName
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            StarCard {
                Layout.fillWidth: true
                title: "ULTIMATE STAR"
                starIndex: root.popup.starIndex
                pictureRevision: root.popup.starPictureRevision
                starName: root.popup.ultimateStarText
                fandom: root.popup.fandomName

                IconButton { objectName: "changeStarButton"; text: "Change star"; glyph: "swap_horiz"; onClicked: root.popup.OnClick_ChangeUltimateStar() }
                IconButton { objectName: "ultimateStarInfoBtn"; text: "Star info"; glyph: "info"; onClicked: root.popup.OnClick_StarInfo(root.popup.ultimateStarText) }
            }
            StarCard {
                Layout.fillWidth: true
                // Outside an event the card is a single line with its info button.
                implicitHeight: root.popup.eventShown ? 208 : 136
                showsPicture: root.popup.eventShown
                title: "EVENT STAR"
                nameObject: "eventStarNameText"
                starIndex: root.popup.eventStarIndex
                starName: root.popup.eventShown ? root.popup.eventStarText || "Pick your event star" : "No event right now"
                fandom: root.popup.eventfandomName

                Column {
                    visible: root.popup.eventShown && !root.popup.addEventStarBtn
                    CaptionText { objectName: "eventStarScore"; text: (root.popup.eventstarScore || "0") + " points" }
                    CaptionText { objectName: "eventStarRank"; text: "#" + (Number(root.popup.eventstarRank) > 0 ? root.popup.eventstarRank : "-") }
                }
                IconButton { objectName: "addEventStarBtn"; visible: root.popup.addEventStarBtn; text: "Pick an event star"; glyph: "add"; onClicked: root.popup.OnClick_AddEventStar() }
                IconButton { objectName: "eventStarInfoBtn"; text: "Event star info"; glyph: "info"; onClicked: root.popup.OnClick_EventStarInfo() }
            }
            Card {
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: Theme.surface
                ColumnLayout {
                    anchors { fill: parent; margins: 32 }
                    spacing: 16
                    BodyText { objectName: "descText"; Layout.fillWidth: true; Layout.fillHeight: true; text: root.popup.descText; wrapMode: Text.Wrap; color: Theme.muted }
                    RowLayout {
                        spacing: 16
                        PrimaryButton { objectName: "shareButton"; Layout.fillWidth: true; glyph: "share"; text: "Share"; onClicked: root.popup.OnClick_Share() }
                        SecondaryButton { objectName: "copyLinkButton"; Layout.fillWidth: true; glyph: "link"; text: "Copy link"; onClicked: root.popup.OnClick_CopyLink() }
                    }
                }
            }
        }
    }
}
