import QtQuick
import Quovara

// Rises and fades.
Rectangle {
    id: root
    property alias glyph: icon.name
    property alias ink: icon.color
    readonly property real lifetime: 2  // seconds

    width: 72
    height: 72
    radius: 36
    color: Theme.surface
    Ease on y { to: -240; duration: 1000 * root.lifetime }
    Ease on opacity { to: 0; duration: 1000 * root.lifetime; easing.type: Easing.InCubic }

    Icon { id: icon; anchors.centerIn: parent }
}
