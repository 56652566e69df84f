import QtQuick
import QtQuick.Layouts
import Quovara

// A screen of its own: a header with a back button and a title, and its children beneath. Without a title, the
// header's content has the whole row.
InputBlocker {
    id: root
    property alias title: titleText.text
    property alias canGoBack: backButton.visible
    property alias headerContent: header.data  // goes to the right of the title
    default property alias content: body.data

    signal back

    Occluder {}
    Rectangle { anchors.fill: parent; color: Theme.tint }
    Rectangle {
        id: bar
        width: parent.width
        height: 152
        color: Theme.surface

        RowLayout {
            id: header
            anchors { fill: parent; leftMargin: 48; rightMargin: 48 }
            spacing: 32

            IconButton { id: backButton; objectName: "backButton"; text: "Back"; glyph: "arrow_back"; onClicked: root.back() }
            TitleText { id: titleText; Layout.fillWidth: true; visible: text !== "" }
        }
    }
    Item {
        id: body
        anchors { fill: parent; topMargin: bar.height }
    }
}
