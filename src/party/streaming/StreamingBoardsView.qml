import QtQuick
import Quovara

// Around the big screen during a party: the banner of the next video, the stage hologram and the hour show's sparks.
SceneObject {
    StreamingNextTitleView {
        id: next
        marker: "BigScreen"

        Surface {
            objectName: "nextTitle"
            marker: "BigScreen"
            position: Qt.vector3d(0, -3.82, 0.05)
            size: Qt.size(10.7, 0.62)
            active: next.nextTitleText !== ""
            item: Rectangle {
                id: banner
                // The title's places are told from the middle of the banner, its widths in the world's units.
                readonly property real middle: width / 2
                readonly property real pixelsPerUnit: 100  // the strip is 10.7 units wide
                // One pass of the title takes half a second for every unit of its width, plus eight.
                readonly property real periodSeconds: title.width / pixelsPerUnit * 0.5 + 8
                width: 1070
                height: 62
                color: Qt.alpha(Theme.ink, 0.92)
                clip: true

                TitleText {
                    id: title
                    objectName: "nextTitleText"
                    y: (parent.height - height) / 2
                    text: next.nextTitleText
                    color: Theme.gold
                    font.pixelSize: 40
                    textFormat: Text.PlainText
                    // A new title starts again from the right edge, with its own length and period.
                    onTextChanged: if (title.text !== "") slide.restart()
                }
                // In at the right edge and out past the left, again and again; its period grows with the text.
                NumberAnimation {
                    id: slide
                    objectName: "nextTitleSlide"
                    target: title
                    property: "x"
                    running: banner.visible && title.text !== ""
                    loops: Animation.Infinite
                    from: banner.middle + banner.width * 0.5
                    to: banner.middle + (-0.5 * banner.width - title.width)
                    duration: banner.periodSeconds * 1000
                }
            }
        }
    }
    StreamingStageHoloView {
        id: holo
        marker: "BigScreen"

        Surface {
            objectName: "hologram"
            marker: "BigScreen"
            position: Qt.vector3d(0, 3.75, 0.4)
            size: Qt.size(4.8, 1.2)
            glow: true
            active: holo.trigger !== "Basic"
            item: Item {
                width: 480
                height: 120
                TitleText {
                    id: hours
                    anchors.centerIn: parent
                    text: holo.trigger
                    color: Theme.gold
                    font.pixelSize: 108
                    SequentialAnimation on scale {
                        running: holo.trigger !== "Basic"
                        loops: Animation.Infinite
                        NumberAnimation { from: 0.85; to: 1.1; duration: 600; easing.type: Easing.InOutSine }
                        NumberAnimation { from: 1.1; to: 0.85; duration: 600; easing.type: Easing.InOutSine }
                    }
                }
            }
        }
    }
    StreamingEffects {
        id: sparks
        marker: "BigScreen"
        active: sparks.isPlaying

        Particles { looping: false; count: 90; lifetime: 2.6; size: 0.9; burst: 4; area: Qt.vector3d(14, 4, 3); travel: Qt.vector3d(0, -1.5, 0); colors: [Theme.gold, Theme.pink, Theme.mint, "#58B4FF"] }
        Particles { looping: false; kind: Particles.Paper; count: 70; lifetime: 6; size: 0.18; sway: 0.4; area: Qt.vector3d(14, 0, 6); position: Qt.vector3d(0, 4, 3); travel: Qt.vector3d(0, -7, 0); colors: [Theme.gold, Theme.pink, Theme.mint, Theme.surface] }
    }
}
