pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

SignUpPage {
    id: root
    required property UIAddMoreStar popup

    step: 1
    picture: "Images/Spots/Star"
    title: "Love more than one?"

    GridLayout {
        columns: 2
        columnSpacing: 16
        rowSpacing: 16

        Repeater {
            model: 5

            FieldButton {
                required property int index

                objectName: "slot" + index
                Layout.fillWidth: true
                Layout.columnSpan: index === 0 ? 2 : 1
                implicitHeight: Theme.touchSize
                glyph: index === 0 ? "star" : "add"
                text: "Optional"
                value: index === 0 ? root.popup.starName : ""
                valueColor: "black"
                onClicked: root.popup.OnClick_Optional(index)
            }
        }
    }
    PrimaryButton {
        objectName: "GetStartButton"
        Layout.fillWidth: true
        text: "Get started"
        onClicked: root.popup.OnClick_GetStarted()
    }
}
