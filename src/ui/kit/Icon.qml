import QtQuick
import Quovara

// A glyph of the icon font, by name.
Text {
    property string name
    property int size: 48

    text: name
    textFormat: Text.PlainText
    color: Theme.ink
    font.family: Theme.iconFont
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
