import QtQuick
import Quovara

StarImageSubmitCard {
    required property P_UISmartInfoImageSubmitPopup popup
    submit: popup
}
