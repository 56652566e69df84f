pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

Scrim {
    id: root
    required property UIStreamingListPopup popup

    Card {
        anchors.centerIn: parent
        width: 1280
        height: 940
        color: Theme.tint
        Ease on scale { from: 0.96; to: 1; duration: Theme.slow }

        RowLayout {
            id: header
            x: 48
            y: 40
            width: parent.width - 2 * x
            height: 112
            spacing: 24

            Column {
                Layout.fillWidth: true
                TitleText { text: "Streaming list" }
                CaptionText { text: "What the room watches together, in order." }
            }
            IconButton { objectName: "InfoBtn"; text: "How it works"; glyph: "help"; fill: Theme.surface; onClicked: root.popup.OnClick_InfoBtn() }
            IconButton {
                objectName: "AddBtn"
                visible: root.popup.showsAdd
                text: "Add a video"
                glyph: "add"
                fill: Theme.surface
                onClicked: root.popup.OnClick_AddBtn()
            }
            IconButton { objectName: "ExitBtn"; text: "Close"; glyph: "close"; fill: Theme.surface; onClicked: root.popup.OnClick_ExitBtn() }
        }
        PullList {
            id: list
            objectName: "StreamingList"
            anchors { top: header.bottom; topMargin: 24; left: parent.left; right: parent.right; bottom: footer.top; bottomMargin: 16 }
            leftMargin: 48
            rightMargin: 48
            model: root.popup.contents
            loading: root.popup.LoadingDots
            emptyText: "No videos yet"
            canLoadMore: root.popup.canLoadMore
            tipRunning: root.popup.LoadingStatus === UIStreamingListPopup.WaitLoad
            tipHeight: root.popup.tipHeight
            onPulled: gap => root.popup.OnDraging(gap)
            // A drag takes the finger from the row, so its lifting is heard here.
            onReleased: {
                root.popup.OnReleaseRow()
                root.popup.OnEndDrag()
            }

            delegate: StreamingContent {
                required property int index

                width: list.width - list.leftMargin - list.rightMargin
                onPressed: root.popup.OnPressRow(index)
                onReleased: root.popup.OnReleaseRow()
            }
        }
        Item {
            id: footer
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: root.popup.showsStart ? 152 : 40

            PrimaryButton {
                objectName: "StartBtn"
                anchors.centerIn: parent
                visible: root.popup.showsStart
                width: 560
                text: "Start the party"
                onClicked: root.popup.OnClick_StartBtn()
            }
        }
    }
}
