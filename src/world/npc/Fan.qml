import QtQuick
import Quovara

NPCController {
    // Names of NPCController's enumerations.
    property var gender: "Female"
    property var action: "idle1"

    genderType: gender
    femaleEomteAnimID: action
    maleEmoteAnimID: action
    eye: 100

    NpcName {}
}
