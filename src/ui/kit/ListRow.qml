import QtQuick
import QtQuick.Layouts
import Quovara

// A row to tap: what is given as `leading`, then `text` over `subtitle`, then its children.
BaseButton {
    id: root
    property alias subtitle: subtitleText.text
    property alias leading: leadingSlot.data
    default property alias trailing: trailingSlot.data

    implicitHeight: 144
    horizontalPadding: 24
    radius: 32
    fill: Theme.surface
    scale: down ? 0.99 : 1

    contentItem: RowLayout {
        spacing: 24

        Row { id: leadingSlot }
        Column {
            Layout.fillWidth: true
            spacing: 4

            BodyText { width: parent.width; text: root.text; font.weight: Font.DemiBold }
            CaptionText { id: subtitleText; width: parent.width; visible: text !== "" }
        }
        RowLayout { id: trailingSlot; Layout.fillWidth: false; spacing: 16 }
    }
}
