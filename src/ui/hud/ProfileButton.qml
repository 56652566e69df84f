import QtQuick
import QtQuick.Layouts
import Quovara

// Who the user is: `text` over `fandom`.
BaseButton {
    id: root
    property alias fandom: fandomText.text

    implicitHeight: 96
    leftPadding: 8
    rightPadding: 36
    fill: Theme.chip
    ink: Theme.surface
    Accessible.name: "My profile"

    contentItem: RowLayout {
        spacing: 16

        Rectangle {
            implicitWidth: 80
            implicitHeight: 80
            radius: 40
            border { width: 3; color: Theme.surface }
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.pink }
                GradientStop { position: 1; color: Theme.primary }
            }

            Icon { anchors.centerIn: parent; name: "face"; size: 52; color: Theme.surface }
        }
        ColumnLayout {
            spacing: 0

            TitleText { Layout.maximumWidth: 260; color: Theme.surface; font.pixelSize: 32; text: root.text }
            CaptionText {
                id: fandomText
                Layout.maximumWidth: 260
                visible: text !== ""
                color: Theme.gold
                font { pixelSize: 22; weight: Font.DemiBold }
            }
        }
    }
}
