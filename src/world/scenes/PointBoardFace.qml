import QtQuick
import Quovara

// The point board: users times points, what the next check brings and when; and the hour show's banner.
Rectangle {
    id: root
    required property StreamingPointBoardView board
    property string starName

    width: 540
    height: 300
    color: "#120B2B"
    radius: 18
    border { width: 4; color: Qt.alpha(Theme.pink, root.board.isActiveLook ? 0.8 : 0.3) }
    clip: true

    BoardFace {
        anchors.fill: parent
        visible: !root.board.isActiveLook
        icon: "favorite"
        accent: Theme.pink
        heading: "Watch together,"
        headline: "earn vita"
        footer: "for " + root.starName
    }
    Column {
        anchors.centerIn: parent
        visible: root.board.isActiveLook
        spacing: 6

        CaptionText { anchors.horizontalCenter: parent.horizontalCenter; text: "NEXT CHECK IN"; color: Theme.line; font.letterSpacing: 4 }
        TitleText { objectName: "boardTimerText"; anchors.horizontalCenter: parent.horizontalCenter; text: root.board.timerText; color: Theme.gold; font.pixelSize: 72; font.family: "Inter" }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 24
            TitleText { objectName: "userCountText"; text: root.board.userCountText; color: Theme.surface; font.pixelSize: 48 }
            TitleText { objectName: "estimatedPointText"; text: root.board.estimatedPointText; color: Theme.mint; font.pixelSize: 48 }
        }
    }

    // The hour show slides a mask over the board.
    Rectangle {
        id: mask
        objectName: "achievement"
        width: parent.width
        height: parent.height
        y: parent.height
        visible: root.board.achievementShown
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.primary }
            GradientStop { position: 1; color: Theme.pink }
        }

        Column {
            anchors.centerIn: parent
            width: parent.width - 48
            spacing: 8

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "celebration"; size: 72; color: Theme.gold }
            WordEffectText {
                objectName: "achievementText"
                width: parent.width
                text: root.board.achievementText
                words: [root.board.hourWords, root.board.textWords]
                accents: [Theme.gold, Theme.surface]
                font.pixelSize: 40
            }
        }
    }
    SequentialAnimation {
        objectName: "Ani_UI_PointBoard_mask_Open"
        NumberAnimation { target: mask; property: "y"; from: root.height; to: 0; duration: 450; easing.type: Easing.OutBack }
    }
    SequentialAnimation {
        objectName: "Ani_UI_PointBoard_mask_Close"
        NumberAnimation { target: mask; property: "y"; from: 0; to: -root.height; duration: 350; easing.type: Easing.InCubic }
    }
}
