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

    PortalView { index: 0 }
    PortalView { index: 1 }
    PortalView { index: 2 }
    PortalView { index: 3 }
    PortalView { index: 4 }
    PortalView {
        index: 5

        Text3D { text: "All party rooms"; height: 0.55; facesCamera: true; position: Qt.vector3d(0, 3.9, 0) }
    }

    // The community centre: its keeper, and the props of its event, which stay hidden until the centre opens. Each
    // stands at the marker of its name (docs/content.md).
    SceneObject {
        objectName: "QuoviteCenter"
        marker: "QuoviteCenter"
        tag: "QuoviteCenter"

        Component {
            id: centreSparkles

            Particles { count: 26; lifetime: 2.8; size: 0.32; sway: 0.2; area: Qt.vector3d(2.2, 2.6, 2.2); travel: Qt.vector3d(0, 0.7, 0); colors: [Theme.gold, "#FFE9C4", "#FFB3D6"] }
        }

        Scenery { objectName: "centreSign"; marker: "QuoviteCenterSign"; source: "Places/Centre/Sign"; active: false }
        Scenery { objectName: "centreTurningSign"; marker: "QuoviteCenterTurningSign"; source: "Places/Centre/TurningSign"; active: false }
        Scenery { objectName: "centreDome"; marker: "QuoviteCenterDome"; source: "Places/Centre/Dome"; active: false }
        Scenery { objectName: "centrePrize"; marker: "QuoviteCenterPrize"; source: "Places/Centre/Prize"; active: false }
        ParticleBase { objectName: "centreSparkles"; marker: "QuoviteCenterSparkles"; active: false; particles: [centreSparkles] }
    }
    SceneObject {
        objectName: "QuoviteCenterRing"
        marker: "QuoviteCenterRing"
        tag: "QuoviteCenterRing"
        active: false

        Scenery { source: "Places/Centre/Ring" }
    }
    SceneObject {
        Instantiator {
            model: 3

            SceneObject {
                required property int index

                objectName: "QuoviteCenterHologramInfoBoard" + index
                marker: "QuoviteCenterHologramInfoBoard" + index
                tag: "QuoviteCenterHologramInfoBoard"
                active: false

                Scenery { source: "Places/Centre/Board" }
            }
        }
        Instantiator {
            model: 2

            SceneObject {
                id: bubble
                required property int index

                objectName: "NPCBubbleImage" + index
                marker: "NPCBubbleImage" + index
                tag: "NPCBubbleImage"
                active: false

                Surface { source: "Images/Centre/Bubble" + bubble.index; transparent: true }
                Collider { radius: 0.42; height: 0.84 }
            }
        }
    }
    Figure {
        objectName: "Coco"
        marker: "CommunityCentre"
        tag: "LobbyNPC"
        clips: "Guides/Coco"
        basicState: "Idle01"
        scale: Qt.vector3d(1.15, 1.15, 1.15)

        FigurePart { source: "Guides/Coco" }
        Collider { radius: 0.6; height: 2; centre: Qt.vector3d(0, 1, 0) }
        NpcName { text: "Coco"; color: Theme.gold; height: 0.27; position: Qt.vector3d(0, 2.25, 0) }
    }
}
