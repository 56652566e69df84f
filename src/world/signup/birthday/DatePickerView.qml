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
            label: index => root.panel.latestYear - index
            current: root.panel.latestYear - root.panel.year
            onPicked: index => root.panel.Pick(root.panel.latestYear - index, root.panel.month, root.panel.day)
        }
        DateGrid {
            title: "Month"
            gridName: "months"
            columns: 3
            cellWidth: 112
            cellHeight: 144
            model: 12
            label: index => Qt.locale("en_US").monthName(index, Locale.ShortFormat)
            current: root.panel.month - 1
            onPicked: index => root.panel.Pick(root.panel.year, index + 1, root.panel.day)
        }
        DateGrid {
            title: "Day"
            gridName: "days"
            columns: 7
            cellWidth: 88
            cellHeight: 115
            model: root.panel.daysInMonth
            current: root.panel.day - 1
            onPicked: index => root.panel.Pick(root.panel.year, root.panel.month, index + 1)
        }
    }
}
