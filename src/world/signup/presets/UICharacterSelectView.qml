import QtQuick
import Quovara

PodiumBackdrop {
    id: root
    required property UICharacterSelect popup

    SignUpSteps { visible: !root.popup.isChanging; current: 2 }
    IconButton {
        objectName: "backButton"
        x: 48
        y: 32
        visible: root.popup.isChanging
        text: "Back"
        glyph: "arrow_back"
        fill: Theme.surface
        onClicked: root.popup.OnClick_Back()
    }
    TitleText {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.popup.isChanging ? 64 : 128
        text: "Pick a look to start from"
    }
    World { preview: true; anchors.horizontalCenter: parent.horizontalCenter; y: 184; width: 1600; height: 720 }
    DragArea {
        objectName: "CharacterSelectTouchPanel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 196
        width: 1200
        height: 720
        Accessible.name: "Drag to turn the carousel"
        onPressed: root.popup.touchPanel.OnPointerDown()
        onDragged: dx => root.popup.touchPanel.OnDrag(dx, width)
        onReleased: root.popup.touchPanel.OnPointerUp()
        onCanceled: root.popup.touchPanel.OnPointerUp()
    }
    PageDots {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1044
        count: root.popup.presetCount
        current: root.popup.frontPreset
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 920
        spacing: 32

        IconButton {
            objectName: "leftButton"
            width: Theme.buttonHeight
            height: width
            text: "Previous look"
            glyph: "chevron_left"
            fill: Theme.surface
            onClicked: root.popup.OnClick_LeftMove()
        }
        PrimaryButton {
            objectName: "customButton"
            width: 560
            visible: root.popup.canConfirm
            text: "Customize this one"
            glyph: "auto_awesome"
            onClicked: root.popup.OnClick_CustomButton()
        }
        IconButton {
            objectName: "rightButton"
            width: Theme.buttonHeight
            height: width
            text: "Next look"
            glyph: "chevron_right"
            fill: Theme.surface
            onClicked: root.popup.OnClick_RightMove()
        }
    }
}
