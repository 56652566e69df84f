import QtQuick
import Quovara

PrimaryButton {
    fill: Theme.tint
    ink: Theme.primary
}
