pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

// The profile-picture maker: the posed avatar behind a frame, the poses beneath, and the capture button.
PodiumBackdrop {
    id: root
    required property UICharacterProfileImageSettingPopup popup

    World { preview: true; anchors.fill: parent }
    DragArea {
        objectName: "touchPanel"
        anchors.fill: parent
        Accessible.name: "Drag to turn your avatar and tilt the camera"
        onDragged: (dx, dy) => root.popup.OnDrag(dx, dy)
    }
    Rectangle {
        objectName: "strokePanel"
        anchors.centerIn: parent
        width: root.popup.captureArea.width
        height: root.popup.captureArea.height
        visible: root.popup.strokePanel
        radius: width / 2
        color: "transparent"
        border { width: 6; color: Theme.surface }
    }
    Row {
        x: 48
        y: 32
        spacing: 24
        IconButton { objectName: "exitButton"; text: "Back"; glyph: "arrow_back"; fill: Theme.surface; onClicked: root.popup.OnClickExit() }
        TitleText { anchors.verticalCenter: parent.verticalCenter; text: "Strike a pose"; color: Theme.surface }
    }
    Card {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 32 }
        width: Math.min(parent.width - 96, poseRow.implicitWidth + 64 + capture.width + 32)
        height: 176

        RowLayout {
            anchors { fill: parent; margins: 24 }
            spacing: 32
            ListView {
                id: poseRow
                objectName: "poseContent"
                Layout.fillWidth: true
                Layout.fillHeight: true
                implicitWidth: count * 144
                orientation: ListView.Horizontal
                spacing: 16
                clip: true
                model: root.popup.poses
                delegate: BaseButton {
                    id: pose
                    required property var row
                    required property int index
                    readonly property bool chosen: root.popup.selectedPose === row.index
                    objectName: "poseButton" + index
                    width: 128
                    height: 128
                    radius: 32
                    text: "Pose " + (index + 1)
                    fill: chosen ? Theme.tint : Theme.surface
                    contentItem: ContentImage { objectName: "contentImage"; path: pose.row.thumbnail }
                    onClicked: root.popup.OnClickPose(row.index)
                    Rectangle {
                        objectName: "selectImage"
                        anchors.fill: parent
                        radius: pose.radius
                        color: "transparent"
                        visible: pose.chosen
                        border { width: 4; color: Theme.primary }
                    }
                }
            }
            PrimaryButton {
                id: capture
                objectName: "captureButton"
                glyph: "photo_camera"
                text: "Capture"
                enabled: !root.popup.isCameraMoving
                onClicked: root.popup.OnClick_UpdateButton()
            }
        }
    }
}
