import QtQuick
import Quovara

// A stage display: a label lamp and a large lit figure.
Rectangle {
    id: root
    property string label
    property string value
    property color accent: Theme.gold

    color: "#120B2B"
    border { width: 4; color: Qt.alpha(root.accent, 0.7) }
    radius: 18

    Row {
        anchors.centerIn: parent
        spacing: 24

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: labelText.implicitWidth + 28
            height: 48
            radius: 12
            color: root.accent
            TitleText { id: labelText; anchors.centerIn: parent; text: root.label; color: Theme.surface; font.pixelSize: 28 }
        }
        TitleText {
            anchors.verticalCenter: parent.verticalCenter
            text: root.value
            color: Theme.surface
            font.pixelSize: 76
            font.family: "Inter"
            style: Text.Outline
            styleColor: Qt.alpha(root.accent, 0.5)
        }
    }
}
