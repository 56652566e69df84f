import QtQuick
import QtQuick.Templates as T
import Quovara

T.ScrollBar {
    implicitWidth: 12
    implicitHeight: 12
    minimumSize: 0.1
    visible: size < 1
    contentItem: Rectangle { radius: 6; color: Qt.alpha(Theme.muted, 0.4) }
}
