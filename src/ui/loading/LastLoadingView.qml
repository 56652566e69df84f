import QtQuick
import Quovara

KeyArt {
    id: root
    required property LastLoading panel

    MouseArea {
        objectName: "background"
        anchors.fill: parent
        enabled: root.panel.isFinished
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        Accessible.role: Accessible.Button
        Accessible.name: "Continue"
        onClicked: root.panel.OnClick_Background()
    }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 96 }
        width: 520
        height: Theme.buttonHeight
        radius: height / 2
        color: root.panel.isFinished ? Theme.surface : Theme.chip

        BodyText {
            objectName: "downloadText"
            x: 176
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.panel.isFinished
            color: Theme.surface
            text: root.panel.downloadText
        }
        Row {
            objectName: "tapImage"
            anchors.centerIn: parent
            visible: root.panel.isFinished
            spacing: 16

            Icon { name: "touch_app"; color: Theme.primary }
            TitleText { anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 40; text: "Tap to continue" }
        }
        SequentialAnimation on scale {
            running: root.visible && root.panel.isFinished
            loops: Animation.Infinite
            NumberAnimation { to: 1.05; duration: 700; easing.type: Easing.InOutSine }
            NumberAnimation { to: 1; duration: 700; easing.type: Easing.InOutSine }
        }
    }
}
