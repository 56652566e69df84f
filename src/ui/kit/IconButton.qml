import QtQuick
import Quovara

// A round button that shows only its glyph; `text` says what it does.
BaseButton {
    id: root
    property string glyph

    fill: Theme.tint
    ink: Theme.primary
    contentItem: Icon { name: root.glyph; color: root.ink; size: Math.round(root.height * 0.52) }
}
