import QtQuick

// Fills its parent and keeps every pointer from what lies beneath; when it fills the screen, the keys too.
MouseArea {
    readonly property bool blocksInput: true

    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    onWheel: wheel => wheel.accepted = true
}
