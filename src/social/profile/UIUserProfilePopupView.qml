import QtQuick
import QtQuick.Layouts
import Quovara

// Another user's profile: the avatar on the left, who they are and their stars on the right.
FullPage {
    id: root
    required property UIUserProfilePopup popup

    title: root.popup.titleText
    onBack: root.popup.OnClickExit()

    RowLayout {
        anchors { fill: parent; margins: 48 }
        spacing: 48

        ProfileAvatar {
            Layout.preferredWidth: 720
            Layout.fillHeight: true
            onDragged: (dx, dy) => root.popup.OnDrag(dx, dy)
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 32

            RowLayout {
                spacing: 32
                RemotePicture { objectName: "userProfile"; implicitWidth: 176; implicitHeight: 176; radius: 88; midx: root.popup.profileMidx }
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
                starName: root.popup.ultimateStarText
                fandom: root.popup.fandomName

                // 0: the star has no place on the chart.
                Badge { objectName: "starRank"; text: "#" + (Number(root.popup.starRank) > 0 ? root.popup.starRank : "-") }
                IconButton { objectName: "ultimateStarInfoBtn"; text: "Star info"; glyph: "info"; onClicked: root.popup.OnClick_StarInfo(root.popup.ultimateStarText) }
            }
            StarCard {
                Layout.fillWidth: true
                visible: root.popup.eventShown
                title: "EVENT STAR"
                nameObject: "eventStarText"
                starIndex: root.popup.eventStarIndex
                starName: root.popup.eventStarText || "No event star"
                fandom: root.popup.eventfandomName

                Column {
                    visible: root.popup.bHasEventStar
                    CaptionText { objectName: "eventstarScore"; text: root.popup.eventstarScore + " points" }
                    CaptionText { objectName: "eventstarRank"; text: "#" + (Number(root.popup.eventstarRank) > 0 ? root.popup.eventstarRank : "-") }
                }
                IconButton {
                    objectName: "eventStarInfoBtn"
                    text: "Event star info"
                    glyph: "info"
                    enabled: root.popup.bHasEventStar
                    onClicked: root.popup.OnClick_StarInfo(root.popup.eventStarText)
                }
            }
            Item { Layout.fillHeight: true }
            PrimaryButton { objectName: "addFriendBtn"; Layout.fillWidth: true; visible: root.popup.addFriendBtn; glyph: "person_add"; text: "Add friend"; onClicked: root.popup.OnClick_AddFriend() }
            SecondaryButton { objectName: "requestButton"; Layout.fillWidth: true; visible: root.popup.requestButton; enabled: false; text: "Request sent" }
            PrimaryButton { objectName: "sendMessageButton"; Layout.fillWidth: true; visible: root.popup.sendMessageButton; glyph: "chat"; text: "Message"; onClicked: root.popup.OnClick_SendMessage() }
        }
    }
}
