pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

// The points shop: a bright catalogue of rewards, with the fandom's balance and the time left.
FullPage {
    id: root
    required property UIFandomShopPopup popup

    title: popup.PopupTitleText
    canGoBack: false
    headerContent: [
        Rectangle {
            objectName: "FandomNameBackground"
            Layout.preferredWidth: fandomName.implicitWidth + 60
            Layout.preferredHeight: 72
            radius: 36
            color: Theme.tint
            CaptionText { id: fandomName; objectName: "FandomNameText"; anchors.centerIn: parent; color: Theme.primary; font.weight: Font.DemiBold; text: root.popup.FandomNameText }
        },
        Rectangle {
            objectName: "VitaPointBackground"
            Layout.preferredWidth: points.implicitWidth + 116
            Layout.preferredHeight: 72
            radius: 36
            color: Theme.ink
            Row {
                anchors.centerIn: parent
                spacing: 12
                Icon { name: "bolt"; size: 40; color: Theme.gold; anchors.verticalCenter: parent.verticalCenter }
                BodyText { id: points; objectName: "VitaPointText"; color: Theme.gold; font.weight: Font.Bold; text: root.popup.VitaPointText }
            }
        },
        IconButton { objectName: "InfoButton"; text: "About the shop"; glyph: "info"; onClicked: root.popup.OnClick_Info() },
        IconButton { objectName: "ExitButton"; text: "Close"; glyph: "close"; onClicked: root.popup.OnClick_Exit() }
    ]

    RowLayout {
        anchors { fill: parent; margins: 40 }
        spacing: 40

        ColumnLayout {
            Layout.preferredWidth: 400
            Layout.maximumWidth: 400
            Layout.fillWidth: false
            Layout.fillHeight: true
            spacing: 24

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 120
                radius: Theme.radius
                color: Theme.primary
                visible: root.popup.TimerText !== ""
                Column {
                    anchors.centerIn: parent
                    spacing: 4
                    CaptionText { anchors.horizontalCenter: parent.horizontalCenter; color: Qt.alpha(Theme.surface, 0.8); text: "Purchases" }
                    BodyText { objectName: "TimerText"; anchors.horizontalCenter: parent.horizontalCenter; width: Math.min(implicitWidth, 360); fontSizeMode: Text.HorizontalFit; minimumPixelSize: 20; horizontalAlignment: Text.AlignHCenter; color: Theme.surface; font.weight: Font.DemiBold; text: root.popup.TimerText.trim() }
                }
            }
            RowList {
                objectName: "FandomShopCategoryView"
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: root.popup.categories
                delegate: FandomShopCategoryContent { width: ListView.view.width; onClicked: root.popup.OnClick_Category(index) }
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            RowGrid {
                id: grid
                objectName: "FandomShopItemView"
                anchors.fill: parent
                cellWidth: width / Math.max(1, Math.floor(width / 400))
                cellHeight: 500
                model: root.popup.items
                delegate: Item {
                    required property int index
                    required property var row
                    width: grid.cellWidth
                    height: grid.cellHeight
                    FandomShopItemContent { anchors { fill: parent; margins: 16 } row: parent.row; onClicked: root.popup.OnClick_Item(parent.index) }
                }
            }
            LoadingDots { objectName: "LoadingDots"; anchors.centerIn: parent; visible: root.popup.LoadingDots }
            EmptyState { anchors.centerIn: parent; visible: grid.count === 0; text: "No rewards to redeem yet" }
        }
    }
}
