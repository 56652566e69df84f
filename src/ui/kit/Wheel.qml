pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Quovara

// One turning column of a picker. `labels` are what it shows; `currentIndex` is the choice, and `chosen` comes when a
// turn comes to rest or a shown value is tapped. Each value's item is named after the wheel and the label.
T.Tumbler {
    id: root
    property var labels: []

    signal chosen

    // Stands on a value at once, without turning to it: a sheet that opens shows its choice already in place.
    function showAt(index: int) {
        const turn = column.highlightMoveDuration
        column.highlightMoveDuration = 0
        currentIndex = index
        column.highlightMoveDuration = turn
    }

    onMovingChanged: if (!moving) chosen()

    implicitWidth: 200
    implicitHeight: 420
    visibleItemCount: 5
    wrap: false
    model: labels.length

    delegate: Text {
        required property int index
        objectName: root.objectName + "_" + (root.labels[index] ?? "")
        width: root.width
        height: root.availableHeight / root.visibleItemCount
        text: root.labels[index] ?? ""
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: index === root.currentIndex ? Theme.primary : Theme.muted
        opacity: 1 - Math.min(0.7, Math.abs(T.Tumbler.displacement) / 2.5)
        font.family: Theme.bodyFont
        font.pixelSize: index === root.currentIndex ? Theme.bodySize + 8 : Theme.bodySize
        font.weight: index === root.currentIndex ? Font.DemiBold : Font.Normal

        TapHandler {
            onTapped: {
                root.currentIndex = parent.index
                root.chosen()
            }
        }
    }
    contentItem: ListView {
        id: column
        model: root.model
        delegate: root.delegate
        snapMode: ListView.SnapToItem
        highlightMoveDuration: 150
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: height / 2 - height / root.visibleItemCount / 2
        preferredHighlightEnd: height / 2 + height / root.visibleItemCount / 2
        clip: true
    }
    background: Rectangle {
        anchors.centerIn: parent
        width: parent.width
        height: parent.height / root.visibleItemCount
        radius: height / 2
        color: Theme.tint
    }
}
