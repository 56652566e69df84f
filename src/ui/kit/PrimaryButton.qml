import QtQuick
import Quovara

BaseButton {
    id: root
    property string glyph

    implicitWidth: Math.max(240, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Theme.buttonHeight
    horizontalPadding: 40
    fill: Theme.primary
    ink: Theme.surface

    contentItem: Item {
        implicitWidth: label.implicitWidth

        Row {
            id: label
            anchors.centerIn: parent
            spacing: 16

            Icon { anchors.verticalCenter: parent.verticalCenter; visible: name !== ""; name: root.glyph; color: root.ink }
            BodyText {
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                color: root.ink
                font.weight: Font.DemiBold
            }
        }
    }
}
