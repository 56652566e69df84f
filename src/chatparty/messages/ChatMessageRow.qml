pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

// One message of a chat party or a conversation: a name and a picture at the start of a run, then the bubble and,
// at its end, the time
Item {
    id: message
    required property var row
    property CurrentChat screen
    readonly property bool own: row.own
    readonly property bool first: !row.own && !row.continued
    readonly property bool holdsText: row.text !== "" && !row.hidden
    readonly property bool isLink: row.kind.startsWith("ChatMsgItemURL")

    // A link is read once its row is seen.
    function checkLink() { if (isLink && !row.card && !row.hidden) message.screen.CheckLink(row.index) }
    Component.onCompleted: checkLink()
    onRowChanged: checkLink()

    height: lines.height + (first ? 20 : 6)

    RemotePicture {
        objectName: "profileImage"
        x: 24
        y: 20
        width: 88
        height: 88
        visible: message.first
        // A member's own picture, unless the message names another.
        midx: message.row.photo === "" ? message.row.midx : 0
        source: message.row.photo
        TapHandler { onTapped: message.screen.OnClick_Profile(message.row.midx) }
    }
    Column {
        id: lines
        x: message.own ? message.width - width - 32 : 136
        y: message.first ? 20 : 6
        width: Math.min(message.width - 136 - 64, Math.max(bubble.width, nameLine.implicitWidth))
        spacing: 6

        RowLayout {
            id: nameLine
            visible: message.first
            spacing: 8

            CaptionText {
                objectName: "userName"
                Layout.maximumWidth: 560
                color: Theme.ink
                font.weight: Font.DemiBold
                text: message.row.name
                TapHandler { onTapped: message.screen.OnClick_Profile(message.row.midx) }
            }
            Rectangle {
                objectName: ["hostMark", "cocreMark", "modMark"][message.row.mark] ?? "noMark"
                visible: message.row.mark >= 0
                width: 40
                height: 40
                radius: 20
                color: [Theme.gold, Theme.pink, Theme.mint][message.row.mark] ?? Theme.muted
                Icon { anchors.centerIn: parent; size: 26; color: Theme.surface; name: ["workspace_premium", "star", "shield"][message.row.mark] ?? "" }
            }
        }
        Rectangle {
            id: bubble
            objectName: "backgroundImage"
            x: message.own ? lines.width - width : 0
            width: Math.min(message.width - 136 - 64, Math.max(inner.implicitWidth, 1) + 48)
            height: inner.implicitHeight + 32
            radius: 36
            color: message.own ? Theme.primary : Qt.tint(Theme.surface, Qt.alpha(message.row.color, 0.95))

            ColumnLayout {
                id: inner
                x: 24
                y: 16
                width: Math.min(implicitWidth, message.width - 136 - 64 - 48)
                spacing: 12

                EmoticonPlayer {
                    id: emoticon
                    objectName: "mAnimatedImage"
                    Layout.preferredWidth: 240
                    Layout.preferredHeight: 240
                    visible: message.row.emoticon > 0
                    number: message.row.emoticon
                    TapHandler { onTapped: emoticon.Play() }
                }
                ChatPicture {
                    objectName: "mPicImage"
                    Layout.preferredWidth: fitted.width
                    Layout.preferredHeight: fitted.height
                    box: 450
                    visible: message.row.picture !== ""
                    radius: 24
                    source: message.row.picture
                    TapHandler {
                        longPressThreshold: 0.3
                        onTapped: message.screen.ShowImagePopup(message.row.index)
                        onLongPressed: message.screen.OnHold_Picture(message.row.index)
                    }
                }
                BodyText {
                    objectName: "mMsgText"
                    Layout.maximumWidth: 600
                    visible: text !== ""
                    wrapMode: Text.Wrap
                    elide: Text.ElideNone
                    color: message.own ? Theme.surface : Theme.ink
                    opacity: message.row.hidden ? 0.5 : 1
                    font.italic: message.row.hidden
                    font.underline: message.isLink
                    text: message.row.text
                    TapHandler { enabled: message.isLink; onTapped: message.screen.OnClick_URL(message.row.text) }
                }
                Rectangle {
                    objectName: "URLRect"
                    Layout.preferredWidth: 500
                    Layout.preferredHeight: card.implicitHeight + 32
                    visible: message.row.card
                    radius: 24
                    color: Theme.surface
                    border { width: 2; color: Theme.line }

                    ColumnLayout {
                        id: card
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 8

                        RemotePicture {
                            objectName: "ThumbnailImage"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 240
                            visible: message.row.ogImage !== ""
                            radius: 16
                            source: message.row.ogImage
                        }
                        BodyText { objectName: "TitleText"; Layout.fillWidth: true; font.weight: Font.Bold; text: message.row.ogTitle }
                        CaptionText { objectName: "DescText"; Layout.fillWidth: true; maximumLineCount: 2; wrapMode: Text.Wrap; text: message.row.ogDesc }
                        CaptionText { objectName: "URLText"; Layout.fillWidth: true; color: Theme.primary; text: message.row.ogUrl }
                    }
                    TapHandler { onTapped: message.screen.OnClick_URL(message.row.ogUrl !== "" ? message.row.ogUrl : message.row.text) }
                }
            }
            MouseArea {
                anchors.fill: parent
                z: -1
                enabled: message.holdsText
                pressAndHoldInterval: 300
                onPressAndHold: message.screen.OnHold_ChatMsg(message.row.midx, message.row.text, message.row.cidx)
            }
        }
        CaptionText {
            objectName: "timeStamp"
            x: message.own ? lines.width - width : 0
            visible: message.row.showTime
            font.pixelSize: 24
            text: message.row.time
        }
    }
}
