pragma ComponentBehavior: Bound
import QtQuick
import Quovara

// The vita meter: a gauge that fills once a million points, the total, the millions, and the gains floating up.
Rectangle {
    id: root
    required property VitaMeterView meter
    readonly property int playedPointChangeAnim: root.meter.pointChangeAnim
    onPlayedPointChangeAnimChanged: pointChangeAnim.restart()
    property string fandomName

    // The shape of its screen on the stage, 3.6 by 1.6
    width: 540
    height: 240
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.indigo }
        GradientStop { position: 1; color: Qt.tint(Theme.indigo, Qt.alpha(Theme.mint, 0.35)) }
    }

    Rectangle {
        id: gaugeBackground
        objectName: "gaugeBackgroundRect"
        x: 28; y: 28
        width: 56; height: 184
        radius: 28
        clip: true
        color: Qt.alpha(Theme.surface, 0.15)
        Component.onCompleted: root.meter.InitGauge(bottomImage.height, height, fillImage.height)
        // The fill picture slides up behind the bottom piece; its middle is placed from the gauge's bottom.
        Rectangle {
            id: fillImage
            objectName: "gaugeFillImageRect"
            width: parent.width
            height: parent.height
            y: parent.height - root.meter.fillImagePosY - height / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.mint }
                GradientStop { position: 1; color: Theme.primary }
            }
            Behavior on y { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
        }
        Rectangle {
            id: bottomImage
            objectName: "bottomImageRect"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 32
            radius: 28
            color: Theme.primary
            Rectangle { width: parent.width; height: parent.height / 2; color: parent.color }
        }
    }
    Column {
        x: 116; y: 20
        width: 396
        spacing: 0
        CaptionText { width: parent.width; text: root.fandomName + " vita"; color: Theme.line; font.pixelSize: 32; elide: Text.ElideRight }
        TitleText {
            objectName: "totalVitaPointText"
            width: parent.width
            text: root.meter.totalVitaPointText
            color: Theme.surface
            font.pixelSize: 88
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 40
        }
        TitleText {
            id: millions
            objectName: "vitaPointForMillionText"
            text: root.meter.vitaPointForMillionText
            color: Theme.mint
            font.pixelSize: 56
            SequentialAnimation on scale {
                id: pointChangeAnim
                running: false
                NumberAnimation { to: 1.3; duration: 180; easing.type: Easing.OutBack }
                NumberAnimation { to: 1; duration: 220; easing.type: Easing.OutCubic }
            }
        }
    }

    // The floating entries
    Item {
        objectName: "pointLogBaseTF"
        x: 320; y: 110
        width: 200; height: 120
        Repeater {
            model: root.meter.pointLogs
            Row {
                id: entry
                required property var row
                objectName: "VitaMeterPointLog"
                spacing: 8
                visible: row.serial !== 0
                readonly property var kinds: [
                    { icon: "schedule", color: Theme.gold },
                    { icon: "event_available", color: Theme.mint },
                    { icon: "star", color: Theme.pink },
                    { icon: "emoji_events", color: Theme.gold },
                    { icon: "link", color: "#8FD3FF" },
                    { icon: "campaign", color: "#8FD3FF" }
                ]
                readonly property var kind: row.hasIcon ? kinds[row.currentPointType] : null
                Icon { visible: entry.kind !== null; name: entry.kind ? entry.kind.icon : ""; size: 40; color: entry.kind ? entry.kind.color : Theme.surface }
                BodyText { text: "+" + entry.row.pointText; color: entry.kind ? entry.kind.color : Theme.surface; font.weight: Font.DemiBold }
                NumberAnimation on y { running: entry.visible; from: 80; to: 0; duration: 2000; easing.type: Easing.OutCubic }
                NumberAnimation on opacity { running: entry.visible; from: 1; to: 0; duration: 2000; easing.type: Easing.InQuad }
                onRowChanged: if (visible) { y = 80; opacity = 1 }
            }
        }
    }
}
