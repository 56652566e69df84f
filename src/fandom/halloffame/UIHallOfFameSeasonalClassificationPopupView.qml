pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

DialogCard {
    id: root
    required property UIHallOfFameSeasonalClassificationPopup popup

    RowLayout {
        Icon { name: "emoji_events"; size: 72; color: Theme.gold }
        TitleText { Layout.fillWidth: true; text: "Hall of Fame" }
        IconButton { objectName: "exitButton"; text: "Close"; glyph: "close"; onClicked: root.popup.OnClick_Exit() }
    }
    Repeater {
        model: 3
        ListRow {
            id: season
            required property int index
            objectName: "seasonButton" + (index + 1)
            Layout.fillWidth: true
            text: "Season " + (index + 1)
            subtitle: index + 1 <= root.popup.currentSeason ? "See the results" : index === root.popup.currentSeason ? "On going" : "Coming soon"
            leading: Icon { name: season.index + 1 <= root.popup.currentSeason ? "military_tech" : "hourglass_top"; size: 56; color: Theme.primary }
            onClicked: root.popup.OnClick_SeasonButton(index + 1)
        }
    }
}
