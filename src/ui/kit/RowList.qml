import QtQuick
import QtQuick.Templates as T
import Quovara

// A list with reused rows and a loading and an empty state.
ListView {
    id: root
    property bool loading
    property alias emptyText: empty.text

    clip: true
    reuseItems: true
    spacing: 16
    boundsBehavior: Flickable.StopAtBounds

    T.ScrollBar.vertical: ScrollThumb {}

    LoadingDots { parent: root; anchors.centerIn: parent; visible: root.loading && root.count === 0 }
    EmptyState { id: empty; parent: root; anchors.centerIn: parent; visible: !root.loading && root.count === 0 }
}
