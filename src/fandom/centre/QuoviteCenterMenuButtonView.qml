import QtQuick
import QtQuick.Layouts
import Quovara

// A menu entry, with the time left to its event.
BaseButton {
    id: root
    required property var row

    objectName: "QuoviteCenterMenuButton"
    height: Theme.buttonHeight
    radius: height / 2
    fill: Theme.tint
    ink: Theme.primary
    text: row.buttonNameText
    onClicked: row.OnClick()

    contentItem: RowLayout {
        spacing: 16
        BodyText { objectName: "buttonNameText"; Layout.fillWidth: true; color: Theme.primary; font.weight: Font.DemiBold; text: root.row.buttonNameText }
        CaptionText { objectName: "timerText"; visible: root.row.timerShown; color: Theme.muted; text: root.row.timerText }
    }
}
