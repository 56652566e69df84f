pragma Singleton
import QtQuick

// Sizes are in the units of the 1920 x 1080 canvas.
QtObject {
    readonly property color ink: "#231942"
    readonly property color muted: "#6B6385"
    readonly property color surface: "#FFFFFF"
    readonly property color tint: "#F4F0FF"
    readonly property color line: "#E4DEF5"
    readonly property color primary: "#6C3FE8"
    readonly property color pink: "#FF4F9A"
    readonly property color mint: "#19C9A7"
    readonly property color gold: "#FFC53D"
    readonly property color danger: "#D92D4B"
    readonly property color scrim: Qt.alpha(ink, 0.55)
    readonly property color chip: Qt.alpha(ink, 0.76)

    // The evening sky, top to bottom
    readonly property color indigo: "#2E1B6B"
    readonly property color magenta: "#B8329B"
    readonly property color peach: "#FFA98A"

    readonly property string titleFont: "Quicksand"
    readonly property string bodyFont: "Inter"
    readonly property string iconFont: "Material Icons"
    readonly property int titleSize: 56
    readonly property int bodySize: 36
    readonly property int captionSize: 28

    readonly property int radius: 40
    readonly property int buttonHeight: 104
    readonly property int touchSize: 88

    readonly property int quick: 150
    readonly property int slow: 250

    // The sky's colour from 0 (indigo) to 1 (peach).
    function dusk(t: real): color {
        return t < 0.6 ? Qt.tint(indigo, Qt.alpha(magenta, t / 0.6)) : Qt.tint(magenta, Qt.alpha(peach, (t - 0.6) / 0.4))
    }
}
