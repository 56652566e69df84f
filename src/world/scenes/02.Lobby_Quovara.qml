import QtQuick
import Quovara

World {
    Scenery {
        id: plaza
        source: "Places/Lobby"

        SceneryCollider { tag: "Wall" }
    }
    CameraMoveView { position: Qt.vector3d(0, 0, 9) }
    CharacterPositionDefine { lobbyStartingPoint1Obj: SceneObject { marker: "LobbyStartingPoint" } }
    LobbyLife { scenery: plaza }
    CommunityCentre {}

    PortalView { index: 0 }
    PortalView { index: 1 }
    PortalView { index: 2 }
    PortalView { index: 3 }
    PortalView { index: 4 }
    PortalView {
        index: 5

        Text3D { text: "All party rooms"; height: 0.55; facesCamera: true; position: Qt.vector3d(0, 3.9, 0) }
    }
}
