import QtQuick
import Quovara

StarImageSubmitCard {
    required property UILeaderboardImageSubmitPopup popup
    submit: popup
}
