import QtQuick
import QtQuick.Templates as T
import Quovara

// A grid with reused cells. It scrolls only when they do not all fit.
GridView {
    clip: true
    reuseItems: true
    interactive: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds

    T.ScrollBar.vertical: T.ScrollBar {
        implicitWidth: 10
        minimumSize: 0.1
        visible: size < 1
        contentItem: Rectangle { radius: width / 2; color: Qt.alpha(Theme.muted, 0.4) }
    }
}
