pragma ComponentBehavior: Bound
import QtQuick
import QtQml.Models
import Quovara

FullPage {
    id: root
    required property UILeaderBoard panel
    // The star panel and the star lists are made when first shown, so that the chart opens at once.
    property bool starPanelMade: false
    property bool starListsMade: false
    readonly property int shownPage: panel.page
    onShownPageChanged: {
        panel.pager.TabClick(shownPage, pager.value)
        if (shownPage === 1) starPanelMade = true
        if (shownPage === 2) starListsMade = true
    }

    title: "Quov Chart"
    canGoBack: false
    headerContent: [
        Tabs {
            id: chartTypes
            objectName: "chartTypeButtons"
            titles: ["Chart", "Star", "Stars"]
            glyphs: ["leaderboard", "star", "list"]
            current: root.panel.page
            onSelected: (index) => { root.panel.OnClick_ChartTypeButton(index); root.panel.OnPageChanged(index) }
            imagesTrail: true
            // The slider follows the pager as it moves.
            Rectangle {
                objectName: "tabSlider"
                height: 6
                radius: 3
                color: Theme.primary
                width: (chartTypes.width - 16) / 3 - 48
                y: chartTypes.height - height - 2
                x: 8 + 24 + pager.value * (chartTypes.width - 16) * 2 / 3
            }
            // The buttons lean the way it turns, and settle; their fills trail behind.
            SequentialAnimation {
                id: lean
                property real from: 0
                NumberAnimation { target: chartTypes; property: "buttonShift"; to: lean.from; duration: 0 }
                NumberAnimation { target: chartTypes; property: "buttonShift"; to: 0; duration: Theme.slow; easing.type: Easing.OutBack }
            }
            readonly property string trigger: root.panel.typeTrigger
            onTriggerChanged: {
                if (trigger === "") return
                lean.from = trigger === "goLeft" ? -32 : 32
                lean.restart()
            }
        },
        BodyText { objectName: "timerText"; visible: root.panel.showsTimer; text: "Next chart in " + root.panel.timerText; color: Theme.muted },
        IconButton { objectName: "crownButton"; text: "Hall of fame"; glyph: "emoji_events"; ink: Theme.gold; onClicked: root.panel.OnClick_Crown() },
        IconButton { objectName: "searchButton"; text: "Search stars"; glyph: root.panel.bOpenSearchWindow ? "leaderboard" : "search"; onClicked: root.panel.SwitchSearchWindow() },
        IconButton { objectName: "buttonClose"; visible: root.panel.showsCloseButton; text: "Close"; glyph: "close"; onClicked: root.panel.OnClickExit() }
    ]

    ListView {
        id: pager
        objectName: "pager"
        // The scrollbar's value: 0 at the first page, 1 at the last.
        readonly property real value: contentWidth > width ? contentX / (contentWidth - width) : 0
        property real lastMoveX: 0
        property real lastContentX: 0
        anchors.fill: parent
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        onContentXChanged: {
            if (dragging) lastMoveX = lastContentX - contentX
            lastContentX = contentX
        }
        onDraggingChanged: {
            if (dragging) return root.panel.pager.OnBeginDrag(value)
            cancelFlick()
            root.panel.OnPageChanged(root.panel.pager.OnEndDrag(value, lastMoveX))
            lastMoveX = 0
        }
        // The pager turns by its own rule, not by the flick's speed.
        onFlickStarted: cancelFlick()
        function listsToTop(item) {
            if (!item) return
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.flickableDirection !== undefined) child.contentY = child.originY
                listsToTop(child)
            }
        }
        Connections {
            target: root.panel.pager
            function onScrollToTop(page) { pager.listsToTop(pager.itemAtIndex(page)) }
        }
        // Between drags the pager eases to its page.
        FrameAnimation {
            running: !pager.dragging && pager.contentWidth > pager.width
                     && Math.abs(pager.value - root.panel.pager.targetPos) > 0.0001
            onTriggered: pager.contentX = root.panel.pager.Step(pager.value) * (pager.contentWidth - pager.width)
        }
        model: ObjectModel {
            // The chart
            Item {
                width: pager.width
                height: pager.height

                Item { objectName: "toggleStarGender"; anchors { top: parent.top; left: parent.left; topMargin: 40; leftMargin: 48 } width: 352; height: 104 }
                Item {
                    id: podium
                    objectName: "starRankTop"
                    anchors { top: parent.top; topMargin: 220; left: parent.left; leftMargin: 48 }
                    width: 3 * 320 + 2 * 40
                    height: 520
                    visible: !root.panel.starRankingList.isEmpty
                    Repeater {
                        model: root.panel.starRankingList.starRankTop
                        // The first in the middle, the second on its left, the third on its right.
                        StarRankTopView {
                            required property int index
                            x: [360, 0, 720][index]
                            place: index + 1
                            onClicked: root.panel.OnClick_Star(row.starName)
                        }
                    }
                }
                ListView {
                    objectName: "starRankContents"
                    anchors { left: podium.right; right: parent.right; top: parent.top; bottom: parent.bottom; margins: 48 }
                    spacing: 16
                    clip: true
                    model: root.panel.showsRows ? root.panel.starRankingList.uIStarRankContents : null
                    delegate: StarRankContentView { onClicked: root.panel.OnClick_Star(row.starName) }
                }
                EmptyState {
                    anchors.centerIn: parent
                    visible: root.panel.starRankingList.isEmpty
                    text: "The chart fills up as fans earn points for their stars."
                }
            }
            // The star
            Item {
                width: pager.width
                height: pager.height
                Loader {
                    anchors.fill: parent
                    readonly property bool wanted: root.starPanelMade || root.panel.showsStarPanel
                    onWantedChanged: if (wanted && !item) setSource("ChartStarPage.qml", { panel: root.panel })
                }
            }
            // The stars
            Item {
                width: pager.width
                height: pager.height
                Loader {
                    anchors.fill: parent
                    readonly property bool wanted: root.starListsMade || root.panel.bOpenSearchWindow
                    onWantedChanged: if (wanted && !item) setSource("ChartStarListsPage.qml", { panel: root.panel })
                }
            }
        }
    }
}
