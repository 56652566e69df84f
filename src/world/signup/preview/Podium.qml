import QtQuick
import Quovara

Scenery {
    source: "Places/Podium"
    yaw: 180
}
