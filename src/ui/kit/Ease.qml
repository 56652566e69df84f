import QtQuick
import Quovara

NumberAnimation {
    duration: Theme.quick
    easing.type: Easing.OutCubic
}
