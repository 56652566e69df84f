import QtQuick
import QtQuick.Layouts
import Quovara

// Picks a day: month, day and year wheels in a bottom sheet. `changed` follows every turn, `picked` is the final value.
BottomSheet {
    id: root
    property string title: "Choose a date"
    property int year: 2026
    property int month: 1
    property int day: 1
    // The year wheel's span; by default this year and the next.
    property int firstYear: year
    property int lastYear: firstYear + 1
    readonly property var monthNames: ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]

    signal changed(int year, int month, int day)
    signal picked(int year, int month, int day)

    function daysIn(y: int, m: int): int { return new Date(y, m, 0).getDate() }
    function report() {
        root.changed(root.firstYear + years.currentIndex, months.currentIndex + 1,
                     Math.min(days.currentIndex + 1, daysIn(root.firstYear + years.currentIndex, months.currentIndex + 1)))
    }

    // The wheels start at the given day each time the sheet shows.
    onVisibleChanged: if (visible) {
        years.showAt(root.year - root.firstYear)
        months.showAt(root.month - 1)
        days.showAt(root.day - 1)
    }
    onDismissed: picked(firstYear + years.currentIndex, months.currentIndex + 1, days.currentIndex + 1)

    TitleText { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; text: root.title }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 32
        Wheel {
            id: months
            objectName: "monthWheel"
            labels: root.monthNames
            onChosen: root.report()
        }
        Wheel {
            id: days
            objectName: "dayWheel"
            labels: Array.from({ length: root.daysIn(root.firstYear + years.currentIndex, months.currentIndex + 1) },
                               (_, i) => String(i + 1).padStart(2, "0"))
            onChosen: root.report()
        }
        Wheel {
            id: years
            objectName: "yearWheel"
            labels: Array.from({ length: Math.max(1, root.lastYear - root.firstYear + 1) }, (_, i) => String(root.firstYear + i))
            onChosen: root.report()
        }
    }
    PrimaryButton {
        objectName: "pickDate"
        Layout.fillWidth: true
        text: "Done"
        onClicked: root.picked(root.firstYear + years.currentIndex, months.currentIndex + 1,
                               Math.min(days.currentIndex + 1, root.daysIn(root.firstYear + years.currentIndex, months.currentIndex + 1)))
    }
}
