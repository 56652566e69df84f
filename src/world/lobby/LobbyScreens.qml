import QtQuick
import Quovara

// The big screen, the hall screens and the billboards. Behind each, the scenery has a picture of its own.
LobbyWorldCanvas {
    id: root
    tag: "LobbyWorldCanvas"
    normalImage: normal
    soonImage: soon
    countVideo: countdown
    lobbyLeaderboard: chart

    Surface { id: normal; objectName: "normalImage"; marker: "BigScreen"; source: "Images/Screens/Normal" }
    LobbyLeaderboard {
        id: chart
        objectName: "lobbyLeaderboard"
        marker: "BigScreen"
        active: false
        tappable: true
        item: LobbyLeaderboardFace { id: chartFace; board: chart }
        onTapped: (at) => chartFace.tapAt(at)
    }
    VideoPlayer { id: countdown; objectName: "countVideo"; marker: "BigScreen"; active: false }
    Surface {
        id: soon
        objectName: "soonImage"
        marker: "BigScreen"
        active: false
        item: Image {
            width: 960
            height: 540
            source: soon.active ? Content.Url("Images/Screens/Soon") : ""

            TitleText {
                objectName: "soonText"
                x: 48
                y: 370
                width: 864
                height: 150
                text: root.soonText
                color: Theme.surface
                font.pixelSize: 44
                fontSizeMode: Text.Fit
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    QuovHallVideoGroup {
        videoPlayers: [
            VideoPlayer { objectName: "HallScreen0"; marker: "HallScreen0"; clip: "Videos/Hall0"; loops: true },
            VideoPlayer { objectName: "HallScreen1"; marker: "HallScreen1"; clip: "Videos/Hall1"; loops: true },
            VideoPlayer { objectName: "HallScreen2"; marker: "HallScreen2"; clip: "Videos/Hall2"; loops: true }
        ]
    }

    Instantiator {
        model: 4

        Surface { required property int index; marker: "Billboard" + index; source: "Images/Billboards/Tall" + index }
    }
}
