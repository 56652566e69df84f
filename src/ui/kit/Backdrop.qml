import QtQuick
import Quovara

// The evening sky, as the ground of a whole screen.
Rectangle {
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.indigo }
        GradientStop { position: 0.65; color: Theme.magenta }
        GradientStop { position: 1; color: Theme.peach }
    }
}
