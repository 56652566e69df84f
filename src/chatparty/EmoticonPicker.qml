pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

// The emoticons of a chat, by tab. A tap previews one; a second tap on it sends it.
ColumnLayout {
    id: root
    property CurrentChat screen
    property int gridHeight: 400

    spacing: 16

    Tabs {
        objectName: "emoticonTabs"
        Layout.alignment: Qt.AlignHCenter
        titles: ["Faces", "Cheers"]
        current: root.screen ? root.screen.emoticonTab : 0
        onSelected: index => root.screen.OnClick_CreateEmoticon(index)
    }
    RowGrid {
        id: picker
        objectName: "emoticonPicker"
        Layout.fillWidth: true
        Layout.preferredHeight: root.gridHeight
        cellWidth: width / 3
        cellHeight: 200
        model: root.screen ? root.screen.Emoticons : null

        delegate: BaseButton {
            id: button
            required property var row
            objectName: "emoticon" + row.number
            width: picker.cellWidth
            height: picker.cellHeight
            text: "Emoticon " + row.number
            radius: Theme.radius
            contentItem: ContentImage { path: button.row.image }
            onClicked: root.screen.OnClickEmoticon(row.number, row.type, row.analyticsGroup)
        }
    }
}
