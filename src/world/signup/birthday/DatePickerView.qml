import QtQuick
import QtQuick.Layouts
import Quovara

BottomSheet {
    id: root
    required property DatePicker panel

    sheetWidth: 1824
    onDismissed: panel.Close()

    RowLayout {
        spacing: 24

        Column {
            Layout.fillWidth: true
            Layout.leftMargin: 24

            TitleText { objectName: "dateText"; text: root.panel.dateText }
            CaptionText { text: "Tap the year, the month and the day you were born." }
        }
        PrimaryButton { objectName: "doneButton"; text: "Done"; glyph: "check"; onClicked: root.panel.Close() }
    }
    RowLayout {
        spacing: 24

        DateGrid {
            title: "Year"
            gridName: "years"
            columns: 5
            cellWidth: 126
            cellHeight: 88  // a row peeks out, to show that there are more
            model: 120
            first: root.panel.latestYear
            step: -1
            current: root.panel.year
            onPicked: year => root.panel.Pick(year, root.panel.month, root.panel.day)
        }
        DateGrid {
            title: "Month"
            gridName: "months"
            columns: 3
            cellWidth: 112
            cellHeight: 144
            model: 12
            names: ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
            current: root.panel.month
            onPicked: month => root.panel.Pick(root.panel.year, month, root.panel.day)
        }
        DateGrid {
            title: "Day"
            gridName: "days"
            columns: 7
            cellWidth: 88
            cellHeight: 115
            model: root.panel.daysInMonth
            current: root.panel.day
            onPicked: day => root.panel.Pick(root.panel.year, root.panel.month, day)
        }
    }
}
