import QtQuick
import QtQuick.Layouts
import Quovara

DialogCard {
    id: root
    required property UIStreamingPartyMenuPopup popup

    picture: "Images/Spots/Star"

    TitleText { Layout.alignment: Qt.AlignHCenter; text: "The big screen" }
    component Choice: Rectangle {
        id: choice
        property string glyph
        property alias heading: heading.text
        property alias desc: desc.text
        signal clicked

        Layout.fillWidth: true
        implicitHeight: column.implicitHeight + 48
        radius: 32
        color: Theme.tint

        RowLayout {
            anchors { fill: parent; margins: 24 }
            spacing: 24
            Icon { name: choice.glyph; size: 64; color: Theme.primary }
            ColumnLayout {
                id: column
                Layout.fillWidth: true
                BodyText { id: heading; font.weight: Font.DemiBold }
                CaptionText { id: desc; Layout.fillWidth: true; wrapMode: Text.Wrap }
            }
        }
        MouseArea { anchors.fill: parent; onClicked: choice.clicked() }
    }
    Choice {
        objectName: "StreamingPartyBtn"
        glyph: "live_tv"
        heading: "Streaming Party"
        desc: root.popup.StreamingPartyDesc
        onClicked: root.popup.OnClick_StreamingParty()
    }
    Choice {
        objectName: "ReminderBtn"
        glyph: "alarm"
        heading: "Reminder"
        desc: root.popup.ReminderDesc
        onClicked: root.popup.OnClick_Reminder()
    }
    SecondaryButton { objectName: "ExitBtn"; Layout.fillWidth: true; text: "Close"; onClicked: root.popup.OnClick_Exit() }
}
