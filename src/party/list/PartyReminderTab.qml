pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

// The party list's scheduled tab: the schedule choice, the server's time and the reminder rows.
ColumnLayout {
    id: root
    required property UIPartyListPopup popup

    spacing: 24

    // The reminder tab's schedule choice and the server's time.
    RowLayout {
        Layout.leftMargin: 48
        Layout.rightMargin: 48
        Layout.fillWidth: true
        spacing: 24

        Rectangle {
            id: scheduleRect
            objectName: "scheduleRect"
            // Where the drop-down is going: it turns as soon as it is tapped.
            readonly property bool expanded: root.popup.bScheduleOpen !== root.popup.bScheduleOpening
            readonly property real rowHeight: Theme.buttonHeight - 8
            Layout.preferredWidth: 440
            Layout.preferredHeight: expanded ? 2 * rowHeight + 8 : rowHeight + 8
            Layout.alignment: Qt.AlignTop
            radius: 52
            color: Theme.surface
            border.color: Theme.line
            border.width: 3
            clip: true
            Behavior on Layout.preferredHeight { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }

            // The options, one row each; folded, the chosen one alone shows in the top row.
            Column {
                x: 4
                y: 4 + (scheduleRect.expanded || root.popup.scheduleType === 0 ? 0 : -scheduleRect.rowHeight)
                width: parent.width - 8
                Behavior on y { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }

                Repeater {
                    model: ["Upcoming", "My Schedule"]

                    BaseButton {
                        id: option
                        required property int index
                        required property string modelData
                        readonly property bool shown: scheduleRect.expanded || root.popup.scheduleType === index

                        objectName: ["upcomingBtn", "myScheduleBtn"][index]
                        width: parent.width
                        height: scheduleRect.rowHeight
                        // A folded-away option stays in its place, unseen and untouchable.
                        enabled: !root.popup.bScheduleOpening && option.shown
                        text: modelData
                        fill: "transparent"
                        onClicked: root.popup.OnClick_Schedule(index)

                        contentItem: BodyText {
                            id: label
                            objectName: ["upcomingText", "myScheduleText"][option.index]
                            leftPadding: 32
                            verticalAlignment: Text.AlignVCenter
                            font.weight: Font.DemiBold
                            color: root.popup.scheduleType === option.index ? Theme.primary : Theme.ink
                            text: option.modelData
                            opacity: option.shown ? 1 : 0
                            Behavior on opacity { NumberAnimation { duration: option.shown ? 300 : 100 } }
                        }
                    }
                }
            }
            Rectangle {
                objectName: "arrowBarImage"
                x: 32
                y: scheduleRect.rowHeight + 4
                width: parent.width - 64
                height: 3
                color: Theme.line
                opacity: scheduleRect.expanded ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: scheduleRect.expanded ? 300 : 100 } }
            }
            Icon {
                objectName: "arrowRect"
                anchors { right: parent.right; rightMargin: 28 }
                y: 4 + (scheduleRect.rowHeight - height) / 2
                name: "expand_more"
                color: Theme.muted
                rotation: scheduleRect.expanded ? 180 : 0
                Behavior on rotation { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
            }
        }
        Item { Layout.fillWidth: true }
        Row {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 28
            spacing: 8
            Icon { name: "schedule"; color: Theme.muted; size: 40 }
            CaptionText { objectName: "timeText"; text: root.popup.timeText }
        }
    }

    PullList {
        id: reminders
        objectName: "reminderList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        leftMargin: 48
        rightMargin: 48
        model: root.popup.reminderRows
        loading: root.popup.loading
        canLoadMore: root.popup.reminderCanLoadMore
        tipRunning: root.popup.loading
        // Under rows that do not fill the list there is nothing to pull: the dots only show a page on its way.
        tipShown: canLoadMore && (tipRunning || contentHeight > height)
        emptyText: root.popup.scheduleType === 1 ? "You have not subscribed to a party yet" : "No parties are scheduled yet"
        onPulled: gap => root.popup.OnPulled(true, gap)
        onReleased: root.popup.OnReleased(true)

        Connections {
            target: root.popup
            function onReminderListRestarted() { reminders.positionViewAtBeginning() }
        }

        delegate: PartyReminderContent {
            required property int index
            objectName: "reminderRow" + index
            width: reminders.width - reminders.leftMargin - reminders.rightMargin
            onClicked: root.popup.OnClick_This(index)
            onNoti: root.popup.OnClick_Noti(index)
            onJoin: root.popup.OnClick_Join(index)
            onEdit: root.popup.OnClick_Edit(index)
        }
    }
}
