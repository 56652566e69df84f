import QtQuick
import QtQuick.Layouts
import Quovara

// Looks like a field, and opens the picker that fills it. `text` says what to do while it has no value.
BaseButton {
    id: root
    property string glyph
    property alias value: valueText.text
    property alias valueName: valueText.objectName
    property alias valueColor: valueText.color

    implicitHeight: Theme.buttonHeight
    horizontalPadding: 36
    fill: Theme.tint

    contentItem: RowLayout {
        spacing: 24

        Icon { name: root.glyph; color: Theme.primary }
        BodyText {
            objectName: "PlaceHolder"
            Layout.fillWidth: true
            visible: root.value === ""
            color: Theme.primary
            text: root.text
        }
        BodyText { id: valueText; Layout.fillWidth: true; visible: text !== ""; font.weight: Font.DemiBold }
        Icon { name: root.value === "" ? "chevron_right" : "edit"; color: Theme.primary; size: 40 }
    }

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: "transparent"
        border { width: 3; color: root.value === "" ? Theme.primary : Theme.line }
    }
}
