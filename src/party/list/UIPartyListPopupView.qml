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

    // Made in the frame after the opening one, which shows the header alone.
    Repeater {
        model: root.popup.showsBody ? 1 : 0

        ColumnLayout {
            anchors { fill: parent; topMargin: 32 }
            spacing: 24

            Tabs {
                objectName: "Tabs"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 984
                titles: ["Live now", "Scheduled"]
                glyphs: ["live_tv", "event"]
                // The list's own label colours: a violet label on a white pill, the other faint.
                selectedFill: Theme.surface
                selectedInk: "#FF6862EA"
                unselectedInk: "#4B323232"
                current: root.popup.isReminderTab ? 1 : 0
                onSelected: index => index === 0 ? root.popup.OnClick_Activation() : root.popup.ChangeReminderTap()
            }

            BodyText {
                objectName: "roleHint"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 984
                visible: root.popup.needsRole
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: "Starting a chat party or a streaming party needs a role in your star's fandom: ambassador or co-creator."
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
                    model: root.popup.showsRows ? root.popup.liveRows : null
                    loading: !root.popup.showsRows
                    canLoadMore: root.popup.liveCanLoadMore
                    tipRunning: root.popup.loading
                    // Under rows that do not fill the list there is nothing to pull: the dots only show a page on its way.
                    tipShown: canLoadMore && (tipRunning || contentHeight > height)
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
                // The scheduled tab is made the first time it is shown, so that opening the list makes the live rows alone.
                Loader {
                    readonly property bool wanted: root.popup.remindersMade
                    anchors.fill: parent
                    visible: root.popup.isReminderTab
                    onWantedChanged: if (wanted && !item) setSource("PartyReminderTab.qml", { popup: root.popup })
                }
            }
        }
    }
}
