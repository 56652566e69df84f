import QtQuick
import Quovara

// The community centre's living parts, before its door: the building's lights and signs, the prize, the ring of
// letters round the dome, the three hologram boards and the NPC who opens the points shop.
SceneObject {
    id: root
    marker: "CommunityCentre"

    readonly property vector3d domeCentre: Qt.vector3d(0, 9.4, -5.8)

    QuoviteCenterAnimator {
        id: building
        objectName: "QuoviteCenter"
        tag: "QuoviteCenter"
        prizeObject: prize
        particleSystem: sparkles
        delayTime: 1

        // The door glows while the centre is open.
        Surface {
            objectName: "DoorGlow"
            active: building.isOpen
            position: Qt.vector3d(0, 1.75, -2.3)
            size: Qt.size(2.6, 3.5)
            glow: true
            item: Rectangle {
                width: 128
                height: 170
                radius: 64
                gradient: Gradient {
                    GradientStop { position: 0; color: "#00FFD9A0" }
                    GradientStop { position: 1; color: "#C0FFB070" }
                }
            }
        }
        // The sign over the portico, and the star that turns above it.
        Surface {
            objectName: "CentreSign"
            active: building.isSignShown
            position: Qt.vector3d(0, 3.25, 0.35)
            size: Qt.size(2.4, 0.45)
            glow: true
            item: Rectangle {
                width: 840
                height: 160
                radius: 80
                color: Qt.alpha("#B04FE0", 0.8)
                TitleText { anchors.centerIn: parent; color: Theme.surface; font.pixelSize: 76; text: "POINTS SHOP OPEN" }
            }
        }
        SceneObject {
            id: turningSign
            objectName: "TurningSign"
            active: building.isSignShown
            position: Qt.vector3d(0, 7.6, -0.1)
            NumberAnimation on yaw { running: building.isSignTurning; from: 0; to: 360; duration: 4000; loops: Animation.Infinite }

            Text3D { text: "★"; height: 1.3; color: Theme.gold; doubleSided: true }
        }
        // The hologram dome.
        Surface {
            objectName: "HologramDome"
            active: building.isHoloShown
            position: root.domeCentre
            size: Qt.size(9.5, 9.5)
            glow: true
            facesCamera: true
            opacity: 0.8
            item: Rectangle {
                width: 256
                height: 256
                radius: 128
                gradient: Gradient {
                    GradientStop { position: 0; color: "#6058D8FF" }
                    GradientStop { position: 0.7; color: "#2058A8FF" }
                    GradientStop { position: 1; color: "#0058A8FF" }
                }
            }
        }
    }

    // The prize under its spotlight, with sparkles, at the foot of the steps.
    SceneObject {
        id: prize
        objectName: "PrizeObject"
        active: false
        position: Qt.vector3d(-3.2, 0, 0.6)

        Surface { position: Qt.vector3d(0, 2.6, 0); size: Qt.size(1.6, 4.6); glow: true; facesCamera: true; item: Rectangle { width: 64; height: 184; gradient: Gradient { GradientStop { position: 0; color: "#00FFF3C4" } GradientStop { position: 1; color: "#90FFF3C4" } } } }
        Surface { position: Qt.vector3d(0, 1.2, 0); size: Qt.size(1.2, 1.2); transparent: true; facesCamera: true; source: "Images/Spots/Star" }
        Text3D { position: Qt.vector3d(0, 0.35, 0); text: "Rewards inside"; height: 0.2; color: Theme.gold; facesCamera: true }
    }
    Component {
        id: glitter

        Particles { count: 26; lifetime: 2.6; size: 0.28; sway: 0.2; area: Qt.vector3d(1.6, 2.2, 1.6); travel: Qt.vector3d(0, 1, 0); colors: [Theme.gold, "#FFE9C4", Theme.pink] }
    }
    ParticleBase { id: sparkles; objectName: "PrizeSparkles"; active: false; position: Qt.vector3d(-3.2, 1.4, 0.6); particles: [glitter] }

    // The ring round the dome: the centre's name above, and the countdown below, on curves at the front and the back.
    SceneObject {
        id: ring
        objectName: "QuoviteCenterRing"
        tag: "QuoviteCenterRing"
        active: false

        Component {
            id: letter

            Text3D { height: 0.62; color: "#D9F4FF" }
        }
        component Curve: BezierCurve_Controller {
            id: curve
            property real y
            property real radius: 4.6
            property real side: 1  // 1 the front, -1 the back

            property vector3d centre
            start: p0
            controlPoints: [p1, p2]
            end: p3

            SceneObject { id: p0; position: Qt.vector3d(curve.centre.x + curve.side * curve.radius, curve.y, curve.centre.z) }
            SceneObject { id: p1; position: Qt.vector3d(curve.centre.x + curve.side * curve.radius, curve.y, curve.centre.z + curve.side * curve.radius * 4 / 3) }
            SceneObject { id: p2; position: Qt.vector3d(curve.centre.x - curve.side * curve.radius, curve.y, curve.centre.z + curve.side * curve.radius * 4 / 3) }
            SceneObject { id: p3; position: Qt.vector3d(curve.centre.x - curve.side * curve.radius, curve.y, curve.centre.z) }
        }
        SceneObject { id: pivot; position: Qt.vector3d(root.domeCentre.x, 9.45, root.domeCentre.z) }

        Curve { objectName: "NameFront"; centre: root.domeCentre; letterTemplate: letter; pivotObject: pivot; controllerIndex: 2; y: 9.9 }
        Curve { objectName: "CountdownFront"; centre: root.domeCentre; letterTemplate: letter; pivotObject: pivot; controllerIndex: 1; y: 9.0 }
        Curve { objectName: "NameBack"; centre: root.domeCentre; letterTemplate: letter; pivotObject: pivot; controllerIndex: 3; y: 9.9; side: -1 }
        Curve { objectName: "CountdownBack"; centre: root.domeCentre; letterTemplate: letter; pivotObject: pivot; controllerIndex: 4; y: 9.0; side: -1 }
        Surface {
            position: Qt.vector3d(root.domeCentre.x, 8.7, root.domeCentre.z)
            angles: Qt.vector3d(-90, 0, 0)
            size: Qt.size(10, 10)
            glow: true
            doubleSided: true
            item: Rectangle { width: 256; height: 256; radius: 128; color: "transparent"; border.width: 8; border.color: "#8058D8FF" }
        }
    }

    // Three boards by the steps, turned a little towards the plaza.
    Instantiator {
        model: 3

        CentreBoard {
            required property int index
            objectName: "HologramInfoBoard" + index
            position: Qt.vector3d(index * 1.9 + 2.5, 1.9, 1.4 - index * 0.3)
            yaw: -10 - index * 6
        }
    }

    // The centre's own NPC, with the bubbles that invite a tap.
    QuoviteCenterNPCInteraction {
        objectName: "CentreNPC"
        tag: "LobbyNPC"
        position: Qt.vector3d(-1.6, 0, 1.4)
        yaw: 20

        Fan { objectName: "CentreHost"; action: "idle1"; hair: 1151; face: 1223; body: 1323 }
        Collider { radius: 0.6; height: 2; centre: Qt.vector3d(0, 1, 0) }
        NpcName { text: "Vita Host"; color: Theme.gold }
    }
    QuoviteCenterNPCInteraction {
        objectName: "NPCBubble"
        tag: "NPCBubbleImage"
        active: false
        position: Qt.vector3d(-1.6, 2.35, 1.4)

        Collider { radius: 0.5; centre: Qt.vector3d(0, 0.35, 0) }
        Pin {
            minScale: 0.8
            item: Rectangle {
                width: bubbleText.width + 56
                height: bubbleText.height + 32
                radius: 32
                color: Theme.surface

                Rectangle { x: (parent.width - width) / 2; y: parent.height - 14; width: 22; height: 22; radius: 4; rotation: 45; color: parent.color }
                CaptionText { id: bubbleText; objectName: "NPCBubbleText"; anchors.centerIn: parent; color: Theme.primary; font.weight: Font.DemiBold; text: "Redeem rewards for your star!" }
            }
        }
    }
}
