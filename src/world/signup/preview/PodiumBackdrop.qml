import QtQuick
import Quovara

// The soft ground behind the podium.
InputBlocker {
    Image { anchors.fill: parent; source: "podium-backdrop.svg"; sourceSize: Qt.size(1920, 1080) }
}
