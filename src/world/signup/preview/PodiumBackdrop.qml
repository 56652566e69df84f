import QtQuick
import Quovara

// The soft ground behind the podium.
InputBlocker {
    Occluder {}
    Image { anchors.fill: parent; source: "podium-backdrop.svg"; sourceSize.width: 1920 }
}
