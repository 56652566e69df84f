import QtQuick
import QtQuick.Layouts
import Quovara

DialogCard {
    id: root
    required property UIStarInfoPopup popup
    cardWidth: 1200

    RowLayout {
        TitleText { objectName: "topText"; Layout.fillWidth: true; text: root.popup.titleText }
        IconButton { objectName: "exitButton"; text: "Close"; glyph: "close"; onClicked: root.popup.OnClick_Exit() }
    }
    StarPanel { Layout.fillWidth: true; panel: root.popup.starRanking }
}
