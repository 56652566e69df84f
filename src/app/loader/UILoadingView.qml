import QtQuick
import Quovara

KeyArt {
    id: root
    required property UILoading panel

    showsLogo: !panel.isHalted

    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 72 }
        visible: !root.panel.isHalted
        width: 760
        height: 152
        radius: Theme.radius
        color: Qt.alpha(Theme.ink, 0.85)

        CaptionText { objectName: "TxtDesc"; x: 48; y: 36; width: 560; color: Theme.surface; text: root.panel.TxtDesc }
        CaptionText {
            anchors { right: parent.right; rightMargin: 48 }
            y: 36
            visible: root.panel.FilledLoading > 0
            color: Theme.gold
            font.weight: Font.DemiBold
            text: Math.floor(100 * root.panel.FilledLoading) + "%"
        }
        Rectangle {
            id: bar
            objectName: "FilledLoading"
            readonly property real value: root.panel.FilledLoading

            x: 48
            y: 92
            width: parent.width - 2 * x
            height: 24
            radius: height / 2
            color: Qt.alpha(Theme.surface, 0.2)
            Accessible.role: Accessible.ProgressBar
            Accessible.name: "Download"

            Rectangle {
                width: height + bar.value * (bar.width - height)
                height: bar.height
                radius: bar.radius
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Theme.pink }
                    GradientStop { position: 1; color: Theme.gold }
                }
                Behavior on width { Ease {} }
            }
        }
    }
    Rectangle {
        anchors { right: parent.right; bottom: parent.bottom; margins: 24 }
        width: version.width + 40
        height: 48
        radius: height / 2
        color: Theme.chip

        CaptionText { id: version; objectName: "TxtVersion"; anchors.centerIn: parent; color: Theme.surface; text: root.panel.TxtVersion }
    }
}
