import QtQuick
import Quovara

Rectangle {
    id: root
    required property UIQuovaraNotice panel

    width: parent?.width ?? 0
    height: 64
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Theme.primary }
        GradientStop { position: 1; color: Theme.magenta }
    }

    BodyText {
        objectName: "noticeText"
        x: root.panel.textX
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.surface
        font.weight: Font.DemiBold
        text: root.panel.noticeText
    }
    Rectangle {
        width: 96
        height: parent.height
        color: Theme.ink

        Icon { anchors.centerIn: parent; name: "campaign"; color: Theme.gold }
    }
}
