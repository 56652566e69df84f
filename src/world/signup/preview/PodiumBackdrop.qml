import QtQuick
import Quovara

// The soft ground behind the podium.
InputBlocker {
    Occluder {}
    // The picture's own sky, for the few frames in which it is being painted.
    Rectangle {
        anchors.fill: parent
        visible: picture.status !== Image.Ready
        gradient: Gradient {
            GradientStop { position: 0; color: "#A98DF7" }
            GradientStop { position: 0.55; color: "#EBB4F0" }
            GradientStop { position: 1; color: "#FFD3C4" }
        }
    }
    Image { id: picture; anchors.fill: parent; source: "podium-backdrop.svg"; sourceSize.width: 1920; asynchronous: true }
}
