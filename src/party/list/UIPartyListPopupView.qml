pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

// The party list, in portrait: live parties and scheduled ones.
FullPage {
    id: root
    required property UIPartyListPopup popup

    title: "Parties"
    onBack: root.popup.OnClick_Exit()

    headerContent: [
        IconButton {
            objectName: "activationCreateBtn"
            visible: root.popup.activationCreateBtn
            text: "Start a party"
            glyph: "add"
            onClicked: root.popup.OnClick_ActivationCreateBtn()
        },
        IconButton {
            objectName: "reminderCreateBtn"
            visible: root.popup.reminderCreateBtn
            text: "Schedule a party"
            glyph: "alarm_add"
            onClicked: root.popup.OnClick_ReminderCreateBtn()
        },
        IconButton {
            objectName: "reminderInfoBtn"
            text: "About scheduled parties"
            glyph: "help"
            onClicked: root.popup.OnClick_Reminder()
        }
    ]

    ColumnLayout {
        anchors { fill: parent; topMargin: 32 }
        spacing: 24

        Tabs {
            objectName: "Tabs"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 984
            titles: ["Live now", "Scheduled"]
            glyphs: ["live_tv", "event"]
            current: root.popup.isReminderTab ? 1 : 0
            onSelected: index => index === 0 ? root.popup.OnClick_Activation() : root.popup.ChangeReminderTap()
        }

        // The reminder tab's schedule choice and the server's time.
        RowLayout {
            visible: root.popup.isReminderTab
            Layout.leftMargin: 48
            Layout.rightMargin: 48
            Layout.fillWidth: true
            spacing: 24

            Rectangle {
                id: scheduleRect
                objectName: "scheduleRect"
                Layout.preferredWidth: 440
                Layout.preferredHeight: root.popup.bScheduleOpen ? 232 : Theme.buttonHeight
                Layout.alignment: Qt.AlignTop
                radius: 52
                color: Theme.surface
                border.color: Theme.line
                border.width: 3
                clip: true
                Behavior on Layout.preferredHeight { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }

                Column {
                    anchors { fill: parent; margins: 4 }
                    TextButton {
                        objectName: root.popup.bScheduleOpen ? "upcomingBtn" : "scheduleBtn"
                        width: parent.width
                        enabled: !root.popup.bScheduleOpening
                        text: root.popup.bScheduleOpen || root.popup.scheduleType === 0 ? "Upcoming" : "My Schedule"
                        glyph: root.popup.bScheduleOpen ? (root.popup.scheduleType === 0 ? "check" : "") : "expand_more"
                        onClicked: root.popup.OnClick_Schedule(root.popup.bScheduleOpen ? 0 : root.popup.scheduleType)
                    }
                    TextButton {
                        objectName: "myScheduleBtn"
                        width: parent.width
                        visible: root.popup.bScheduleOpen
                        enabled: !root.popup.bScheduleOpening
                        text: "My Schedule"
                        glyph: root.popup.scheduleType === 1 ? "check" : ""
                        onClicked: root.popup.OnClick_Schedule(1)
                    }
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

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            PullList {
                id: live
                objectName: "livePartyList"
                anchors.fill: parent
                visible: !root.popup.isReminderTab
                leftMargin: 48
                rightMargin: 48
                model: root.popup.liveRows
                canLoadMore: root.popup.liveCanLoadMore
                tipRunning: root.popup.loading
                emptyText: "No parties are on right now"
                onPulled: gap => root.popup.OnPulled(false, gap)
                onReleased: root.popup.OnReleased(false)

                delegate: PartyActivationContent {
                    required property int index
                    objectName: "liveRow" + index
                    width: live.width - live.leftMargin - live.rightMargin
                    onClicked: root.popup.OnClick_Self(index)
                }
            }
            PullList {
                id: reminders
                objectName: "reminderList"
                anchors.fill: parent
                visible: root.popup.isReminderTab
                leftMargin: 48
                rightMargin: 48
                model: root.popup.reminderRows
                loading: root.popup.loading
                canLoadMore: root.popup.reminderCanLoadMore
                tipRunning: root.popup.loading
                emptyText: root.popup.scheduleType === 1 ? "You have not subscribed to a party yet" : "No parties are scheduled yet"
                onPulled: gap => root.popup.OnPulled(true, gap)
                onReleased: root.popup.OnReleased(true)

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
    }
}
