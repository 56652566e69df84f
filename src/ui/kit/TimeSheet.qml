import QtQuick
import QtQuick.Layouts
import Quovara

// Picks a time of day: hour, minute and AM/PM wheels in a bottom sheet. The values reported are 0-23 and 0-59.
BottomSheet {
    id: root
    property string title: "Choose a time"
    property int hour: 12
    property int minute: 0

    signal changed(int hour, int minute)
    signal picked(int hour, int minute)

    function hour24(): int { return (hours.currentIndex + 1) % 12 + (halves.currentIndex === 1 ? 12 : 0) }
    function report() { root.changed(hour24(), minutes.currentIndex) }

    // The wheels start at the given time each time the sheet shows.
    onVisibleChanged: if (visible) {
        hours.showAt((root.hour + 11) % 12)
        minutes.showAt(root.minute)
        halves.showAt(root.hour >= 12 ? 1 : 0)
    }
    onDismissed: picked(hour24(), minutes.currentIndex)

    TitleText { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: root.title }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 32
        Wheel {
            id: hours
            objectName: "hourWheel"
            labels: Array.from({ length: 12 }, (_, i) => String(i + 1).padStart(2, "0"))
            onChosen: root.report()
        }
        Wheel {
            id: minutes
            objectName: "minuteWheel"
            labels: Array.from({ length: 60 }, (_, i) => String(i).padStart(2, "0"))
            onChosen: root.report()
        }
        Wheel {
            id: halves
            objectName: "halfWheel"
            labels: ["AM", "PM"]
            onChosen: root.report()
        }
    }
    PrimaryButton { objectName: "pickTime"; Layout.fillWidth: true; text: "Done"; onClicked: root.picked(root.hour24(), minutes.currentIndex) }
}
