import QtQuick
import Quovara

// A naming rule and its mark. `verdict` is the server's flag, undefined until it has answered.
Row {
    id: root
    property alias text: label.text
    property var verdict

    spacing: 16

    Icon { visible: root.verdict === undefined; name: "radio_button_unchecked"; color: Theme.muted; size: 44 }
    Icon { objectName: "checkImage"; visible: root.verdict === 0; name: "check_circle"; color: Theme.mint; size: 44 }
    Icon { id: warning; objectName: "warningImage"; visible: !!root.verdict; name: "error"; color: Theme.danger; size: 44 }
    BodyText {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 32
        color: warning.visible ? Theme.danger : root.verdict === 0 ? Theme.ink : Theme.muted
    }
}
