import QtQuick
import Quovara

// One message of a chat party or a conversation: at the start of a run the sender's picture, then the bubble with the
// name in it, and below the bubble the time. The bubble is its content plus the padding of the row's template.
Item {
    id: message
    required property var row
    property CurrentChat screen
    readonly property bool own: row.own
    readonly property bool first: !row.own && !row.continued
    readonly property bool holdsText: row.text !== "" && !row.hidden
    readonly property bool isLink: row.kind.startsWith("ChatMsgItemURL")
    readonly property bool isPicture: row.picture !== ""
    readonly property bool hasEmoticon: row.kind.startsWith("ChatMsgItemEmoticon")
    // An own message that goes on from the one before has a bubble that much narrower and that far in from the edge.
    readonly property real sameUserShift: own && row.continued ? 20 : 0
    // Where the content starts across: after the room the first bubble of a run keeps at its sender's side.
    readonly property real inset: first ? 78 : 55
    readonly property bool wide: messageText.implicitWidth > 600
    readonly property real textWidth: Math.min(messageText.implicitWidth, 600)
    readonly property real nameWidth: userName.implicitWidth + (mark.visible ? mark.width + 8 : 0)

    function contentWidth() {
        if (row.bubble.width > 0) return 0
        if (isPicture) return picture.fitted.width
        if (wide) return 600
        if (row.kind === "ChatMsgItemText") return Math.max(nameWidth, textWidth)
        if (isLink) return row.card || row.kind === "ChatMsgItemURL" ? Math.max(500, textWidth) : textWidth
        if (hasEmoticon) return Math.max(300, textWidth)
        return textWidth
    }
    function contentHeight() {
        if (isPicture) return picture.fitted.height
        return messageText.visible ? messageText.height : 0
    }

    // What stands on the bubble's foot, with the room below it
    function contentBlock() {
        if (hasEmoticon) return messageText.visible ? 300 + 20 + messageText.height + 30 : 300 + 25
        if (isLink && row.card) return messageText.height + 20 + 400 + 30
        return contentHeight() + 30
    }

    // A link is read once its row is seen.
    function checkLink() { if (isLink && !row.card && !row.hidden) message.screen.CheckLink(row.index) }
    // Every fill plays its emoticon from the start, also the same one the row showed before.
    function fill() {
        checkLink()
        emoticon.Show(row.emoticon)
    }
    Component.onCompleted: fill()
    onRowChanged: fill()

    height: bubble.y + bubble.height + (timeStamp.visible ? timeStamp.height + 4 : 0) + 6

    RemotePicture {
        objectName: "profileImage"
        x: 24
        y: 20
        width: 88
        height: 88
        visible: message.first
        // A member's own picture, unless the message names another; the default one until it has come, or if it
        // does not.
        midx: message.row.photo === "" ? message.row.midx : 0
        source: message.row.photo
        path: "Images/LeaderBoardImages/UI_img_ProfileDefault_001"
        TapHandler { onTapped: message.screen.OnClick_Profile(message.row.midx) }
    }
    // Opaque but for its outline, so that a screenful of bubbles costs the renderer little more than the list.
    Plate {
        id: bubble
        objectName: "backgroundImage"
        // The continuation bubble of an own run: the same shape, without the first bubble's room at the edge
        property bool sameUser: message.sameUserShift > 0
        x: message.own ? message.width - 32 - message.sameUserShift - width : 136
        y: message.first ? 20 : 6
        width: Math.min(message.width - 136 - 32,
                        message.row.bubble.width > 0 ? message.row.bubble.width - message.sameUserShift
                                                     : message.row.padding.x + message.contentWidth() - message.sameUserShift)
        height: message.row.bubble.height > 0 ? message.row.bubble.height
                                              : (message.wide ? message.row.widePadding.y : message.row.padding.y) + message.contentHeight()
        radius: 36
        // Pale bubbles keep an edge on the pale list.
        edgeWidth: 2
        edgeColor: Qt.alpha(Theme.ink, 0.06)
        color: press.pressed && message.holdsText ? Qt.darker(message.row.color, 1.08) : message.row.color
        // Content sits on the bubble's foot, the name, where there is one, above it.
        readonly property real contentTop: Math.max(message.first ? 50 : 25, height - message.contentBlock())

        CaptionText {
            id: userName
            objectName: "userName"
            x: message.inset
            y: 10
            width: Math.min(implicitWidth, bubble.width - message.inset - 55 - (mark.visible ? mark.width + 8 : 0))
            visible: message.first
            color: Theme.ink
            font.weight: Font.DemiBold
            text: message.row.name
            TapHandler { onTapped: message.screen.OnClick_Profile(message.row.midx) }
        }
        Rectangle {
            id: mark
            objectName: ["hostMark", "cocreMark", "modMark"][message.row.mark] ?? "noMark"
            x: userName.x + userName.width + 8
            y: userName.y + (userName.height - height) / 2
            visible: message.first && message.row.mark >= 0
            width: 36
            height: 36
            radius: 18
            color: [Theme.gold, Theme.pink, Theme.mint][message.row.mark] ?? Theme.muted
            Icon { anchors.centerIn: parent; size: 24; color: Theme.surface; name: ["workspace_premium", "star", "shield"][message.row.mark] ?? "" }
        }
        EmoticonPlayer {
            id: emoticon
            objectName: "mAnimatedImage"
            // An own bubble's emoticon keeps clear of the first bubble's room at the edge.
            x: message.inset + (message.own && !message.row.continued ? -10 : 0)
            y: bubble.contentTop
            width: 300
            height: 300
            visible: message.row.emoticon > 0
            TapHandler { onTapped: emoticon.Play() }
        }
        ChatPicture {
            id: picture
            objectName: "mPicImage"
            x: message.inset
            y: bubble.contentTop
            width: fitted.width
            height: fitted.height
            box: 450
            visible: message.isPicture
            radius: 24
            source: message.row.picture
            TapHandler {
                objectName: "pictureTap"
                enabled: picture.isLoaded
                longPressThreshold: 0.3
                onTapped: message.screen.ShowImagePopup(message.row.index)
                onLongPressed: message.screen.OnHold_Picture(message.row.index)
            }
        }
        Loader {
            objectName: "LoadingDots"
            anchors.centerIn: picture
            active: message.isPicture && !message.first && !picture.isLoaded
            visible: active
            sourceComponent: LoadingDots {}
        }
        BodyText {
            id: messageText
            objectName: "mMsgText"
            x: message.inset
            y: message.hasEmoticon ? emoticon.y + 320 : bubble.contentTop
            width: message.textWidth
            visible: text !== ""
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            color: Qt.alpha(Theme.ink, message.row.hidden ? 0.5 : 1)
            font.italic: message.row.hidden
            font.underline: message.isLink
            text: message.row.text
            TapHandler { enabled: message.isLink; onTapped: message.screen.OnClick_URL(message.row.text) }
        }
        Loader {
            objectName: "URLRect"
            x: message.inset
            y: messageText.y + messageText.height + 20
            width: 500
            height: 400
            active: message.isLink && message.row.card
            visible: active
            source: "LinkCard.qml"
            onLoaded: {
                item.row = Qt.binding(() => message.row)
                item.opened.connect(() => message.screen.OnClick_URL(message.row.ogUrl !== "" ? message.row.ogUrl : message.row.text))
            }
        }
        MouseArea {
            id: press
            anchors.fill: parent
            z: -1
            enabled: message.holdsText
            pressAndHoldInterval: 300
            onPressAndHold: message.screen.OnHold_ChatMsg(message.row.midx, message.row.text, message.row.cidx)
        }
    }
    CaptionText {
        id: timeStamp
        objectName: "timeStamp"
        x: message.own ? bubble.x + bubble.width - width - 16 : bubble.x + 16
        y: bubble.y + bubble.height + 4
        visible: message.row.showTime
        font.pixelSize: 24
        text: message.row.time
    }
}
