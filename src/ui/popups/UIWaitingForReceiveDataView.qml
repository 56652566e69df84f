import QtQuick
import Quovara

Scrim {
    required property UIPopupBase popup

    Rectangle {
        anchors.centerIn: parent
        width: 240
        height: 136
        radius: height / 2
        color: Theme.surface

        LoadingDots { anchors.centerIn: parent }
    }
}
