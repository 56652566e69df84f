import QtQuick
import Quovara

BodyText {
    color: Theme.muted
    font.pixelSize: Theme.captionSize
}
