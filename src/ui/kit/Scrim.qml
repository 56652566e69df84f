import QtQuick
import Quovara

InputBlocker {
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        Ease on opacity { from: 0; to: 1 }
    }
}
