import QtQuick
import Quovara

// An icon button for use over the 3D world.
IconButton {
    implicitWidth: 96
    implicitHeight: 96
    fill: Theme.chip
    ink: Theme.surface
}
