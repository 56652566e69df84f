pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

PodiumBackdrop {
    id: root
    required property UICreateCharacter popup

    World {
        preview: true
        anchors.horizontalCenter: parent.horizontalCenter
        width: 960
        height: parent.height

        Podium {}
    }
    DragArea {
        objectName: "touchPanel"
        anchors.fill: parent
        Accessible.name: "Drag to turn your avatar"
        onDragged: (dx, dy) => root.popup.OnDrag(dx, dy)
    }
    SignUpSteps { visible: !root.popup.isChanging; current: 2 }
    Row {
        x: 48
        y: 32
        height: Theme.touchSize
        spacing: 24

        IconButton {
            objectName: "backButton"
            visible: root.popup.isChanging
            enabled: !root.popup.isWaiting
            text: "Back"
            glyph: "arrow_back"
            fill: Theme.surface
            onClicked: root.popup.OnClick_BackButton()
        }
        TitleText { height: parent.height; verticalAlignment: Text.AlignVCenter; text: "Make it yours" }
    }

    // Made in the frame after the opening one, which shows the stage and the title alone.
    Repeater {
        model: root.popup.showsPanels ? 1 : 0

        Item {
            anchors.fill: parent

            Card {
                id: headCard
                x: 48
                y: 144
                width: 552
                height: headColumn.implicitHeight + 48

                InputBlocker {}
                ColumnLayout {
                    id: headColumn
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
                    spacing: 8

                    Tabs {
                        objectName: "headTabs"
                        Layout.fillWidth: true
                        titles: ["Hair", "Face", "Eyes"]
                        current: root.popup.isBodyPicked ? -1 : Math.min(root.popup.leftMode, 2)
                        onSelected: index => [root.popup.OnClickHair, root.popup.OnClickFace, root.popup.OnClickEye][index]()
                    }
                    TitleText {
                        objectName: "PanelText"
                        Layout.leftMargin: 8
                        Layout.topMargin: 8
                        font.pixelSize: Theme.bodySize
                        text: root.popup.PanelText
                    }
                    RowGrid {
                        objectName: "leftScrollView"
                        Layout.fillWidth: true
                        Layout.preferredHeight: count > 3 ? 2 * cellHeight : cellHeight
                        cellWidth: root.popup.cellSize
                        cellHeight: 184
                        model: root.popup.LeftPartBtnList
                        currentIndex: root.popup.leftStyle
                        delegate: PartsButtonView {}
                    }
                    TitleText { Layout.leftMargin: 8; Layout.topMargin: 2; font.pixelSize: Theme.bodySize; text: root.popup.colourTitle }
                    ListView {
                        objectName: "ColorScrollView"
                        Layout.fillWidth: true
                        implicitHeight: 100
                        orientation: ListView.Horizontal
                        clip: true
                        interactive: contentWidth > width
                        model: root.popup.LeftSubBtnList
                        delegate: ColorBtnView {}
                    }
                }
            }
            Card {
                id: outfitCard
                anchors { right: parent.right; rightMargin: headCard.x; top: headCard.top }
                width: headCard.width
                height: 752

                InputBlocker {}
                ColumnLayout {
                    anchors { fill: parent; margins: 24 }
                    spacing: 16

                    Tabs {
                        objectName: "bodyTabs"
                        Layout.fillWidth: true
                        titles: ["Outfit"]
                        glyphs: ["checkroom"]
                        current: root.popup.isBodyPicked ? 0 : -1
                        onSelected: root.popup.OnClickBody()
                    }
                    RowGrid {
                        objectName: "rightScrollView"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        cellWidth: root.popup.cellSize
                        cellHeight: 288
                        model: root.popup.RightPartBtnList
                        currentIndex: root.popup.rightStyle
                        delegate: PartsButtonView {}
                    }
                }
            }

            SecondaryButton {
                objectName: "characterSelectButton"
                anchors { left: headCard.left; right: headCard.right; top: outfitCard.bottom; topMargin: 32 }
                enabled: !root.popup.isWaiting
                fill: Theme.surface
                glyph: "groups"
                text: "Other presets"
                onClicked: root.popup.OnClick_CharacterSelect()
            }
            PrimaryButton {
                objectName: "StartButton"
                anchors { left: outfitCard.left; right: outfitCard.right; top: outfitCard.bottom; topMargin: 32 }
                visible: !root.popup.isChanging
                enabled: !root.popup.isWaiting
                text: "Start with this look"
                onClicked: root.popup.OnClick_StartBtn()
            }
            PrimaryButton {
                objectName: "UpdateCostumeButton"
                anchors { left: outfitCard.left; right: outfitCard.right; top: outfitCard.bottom; topMargin: 32 }
                visible: root.popup.isChanging
                enabled: !root.popup.isWaiting
                glyph: "check"
                text: "Update"
                onClicked: root.popup.OnClick_UpdateCostume()
            }
        }
    }
    Badge {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1016
        color: Theme.chip
        ink: Theme.surface
        text: "Drag to turn"
    }
}
