import QtQuick
import Quovara

BodyText {
    font.family: Theme.titleFont
    font.bold: true
    font.pixelSize: Theme.titleSize
}
