pragma ComponentBehavior: Bound
import QtQuick
import Quovara

// A page of the chart screen, made when first shown.
Item {
    id: page
    required property UILeaderBoard panel

    StarPanel {
        objectName: "starRanking"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 48 }
        visible: page.panel.showsStarPanel
        panel: page.panel.starRanking
        canGoBack: true
        onBack: page.panel.OnClick_BackButton()
    }
    EmptyState { anchors.centerIn: parent; visible: !page.panel.showsStarPanel; text: "Tap a star to see it here." }
}
