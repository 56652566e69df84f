import QtQuick
import Quovara

PrimaryButton {
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Theme.touchSize
    fill: "transparent"
    ink: Theme.muted
}
