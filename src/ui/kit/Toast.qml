import QtQuick
import Quovara

Rectangle {
    property alias markup: label.markup

    width: label.width + 168
    height: Math.max(Theme.buttonHeight, label.height + 48)
    radius: Theme.buttonHeight / 2
    color: Qt.alpha(Theme.ink, 0.92)

    Icon { x: 40; anchors.verticalCenter: parent.verticalCenter; name: "auto_awesome"; color: Theme.gold }
    RichText {
        id: label
        objectName: "descText"
        x: 112
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, 840)
        color: Theme.surface
    }
}
