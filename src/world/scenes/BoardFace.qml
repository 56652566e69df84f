import QtQuick
import Quovara

// A lit board: an icon and a headline, with a line above and below them.
Rectangle {
    id: root
    property string icon
    property color accent
    property alias heading: heading.text
    property alias headline: headline.text
    property alias footer: footer.text

    width: 540
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.indigo }
        GradientStop { position: 1; color: Qt.tint(Theme.indigo, Qt.alpha(root.accent, 0.35)) }
    }

    component Line: TitleText {
        width: 492
        visible: text !== ""
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 44
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 28
        color: Theme.line
    }

    Column {
        anchors.centerIn: parent
        spacing: 8

        Line { id: heading }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            Icon { anchors.verticalCenter: parent.verticalCenter; name: root.icon; size: 72; color: root.accent }
            Line { id: headline; width: Math.min(measure.width + 2, 404); font.pixelSize: 72; color: Theme.surface }
        }
        Line { id: footer; color: root.accent }
    }
    TextMetrics { id: measure; font: headline.font; text: headline.text }
}
