import QtQuick
import Quovara

// `row` is a UIRelativeButton.
SecondaryButton {
    required property var row

    objectName: "StarContent"
    implicitWidth: implicitContentWidth + 100
    fill: Theme.surface
    text: row.star_tag
}
