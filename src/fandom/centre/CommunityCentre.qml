pragma ComponentBehavior: Bound
import QtQuick
import Quovara

// The community centre's event: its sign, medallion, hologram dome and prize, the ring of letters, the three boards and
// the keeper with the bubbles that open the points shop. Each stands at the lobby's marker of its name; the props stay
// hidden until the centre opens.
SceneObject {
    id: root

    // Grows a prop in and out as its state turns on and off.
    component Prop: Scenery {
        id: prop
        property bool shown
        property real grown: shown ? 1 : 0

        active: grown > 0.01
        scale: Qt.vector3d(grown, grown, grown)
        Behavior on grown { NumberAnimation { duration: 450; easing.type: Easing.OutBack } }
    }

    QuoviteCenterAnimator {
        id: building
        objectName: "QuoviteCenter"
        marker: "QuoviteCenter"
        tag: "QuoviteCenter"
        prizeObject: prize
        particleSystem: sparkles
        delayTime: 1
    }
    Prop { objectName: "centreSign"; marker: "QuoviteCenterSign"; source: "Places/Centre/Sign"; shown: building.isSignShown }
    SceneObject {
        marker: "QuoviteCenterTurningSign"

        Prop {
            objectName: "centreTurningSign"
            source: "Places/Centre/TurningSign"
            shown: building.isSignShown
            NumberAnimation on yaw { running: building.isSignTurning; from: 0; to: 360; duration: 6000; loops: Animation.Infinite }
        }
    }
    Prop { objectName: "centreDome"; marker: "QuoviteCenterDome"; source: "Places/Centre/Dome"; shown: building.isHoloShown }
    Scenery { id: prize; objectName: "centrePrize"; marker: "QuoviteCenterPrize"; source: "Places/Centre/Prize"; active: false }
    Component {
        id: glitter

        Particles { count: 26; lifetime: 2.8; size: 0.32; sway: 0.2; area: Qt.vector3d(2.2, 2.6, 2.2); travel: Qt.vector3d(0, 0.7, 0); colors: [Theme.gold, "#FFE9C4", "#FFB3D6"] }
    }
    ParticleBase { id: sparkles; objectName: "centreSparkles"; marker: "QuoviteCenterSparkles"; active: false; particles: [glitter] }

    // The ring: six curves of 60 degrees, the countdowns on 1 (the front) and 4 (the back), the name on the others.
    SceneObject {
        objectName: "QuoviteCenterRing"
        marker: "QuoviteCenterRing"
        tag: "QuoviteCenterRing"
        active: false

        Scenery { source: "Places/Centre/Ring" }
    }
    Component {
        id: letter

        Text3D { height: 0.32; color: "#E4F8FF" }
    }
    Instantiator {
        model: 6

        BezierCurve_Controller {
            id: curve
            required property int index
            readonly property string name: "BezierController" + index

            objectName: name
            controllerIndex: index
            letterTemplate: letter
            pivotObject: pivot
            start: first
            controlPoints: [control0, control1]
            end: last

            SceneObject { id: first; marker: curve.name + "Start" }
            SceneObject { id: control0; marker: curve.name + "Control0" }
            SceneObject { id: control1; marker: curve.name + "Control1" }
            SceneObject { id: last; marker: curve.name + "End" }
            SceneObject { id: pivot; marker: curve.name + "Pivot" }
        }
    }

    Instantiator {
        model: 3

        CentreBoard {
            required property int index
            objectName: "QuoviteCenterHologramInfoBoard" + index
            marker: "QuoviteCenterHologramInfoBoard" + index
        }
    }

    // The keeper, whose tap and whose bubbles' open the points shop.
    QuoviteCenterNPCInteraction {
        objectName: "Coco"
        marker: "CommunityCentre"
        tag: "LobbyNPC"

        Figure {
            clips: "Guides/Coco"
            basicState: "Idle01"
            scale: Qt.vector3d(1.15, 1.15, 1.15)

            FigurePart { source: "Guides/Coco" }
            NpcName { text: "Coco"; color: Theme.gold; height: 0.24; position: Qt.vector3d(0, 2.15, 0) }
        }
        Collider { radius: 0.6; height: 2.3; centre: Qt.vector3d(0, 1.15, 0) }
    }
    Instantiator {
        model: 2

        QuoviteCenterNPCInteraction {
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
