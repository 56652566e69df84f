import QtQuick
import Quovara

// All that makes the plaza a festival, placed at the markers of its scenery.
SceneObject {
    id: root
    required property Scenery scenery

    LobbyScreens {}
    LobbyCrowd {}
    LobbyCafe { scenery: root.scenery }
    LobbyEffects {}
    Instantiator { model: 10; ReportSpot {} }
}
