import QtQuick
import Quovara

// Always plain: a bare Text would guess at markup. Elides on one line unless wrapMode is set.
Text {
    textFormat: Text.PlainText
    elide: Text.ElideRight
    color: Theme.ink
    font.family: Theme.bodyFont
    font.pixelSize: Theme.bodySize
}
