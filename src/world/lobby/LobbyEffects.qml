import QtQuick
import Quovara

SceneObject {
    Component {
        id: firework

        Particles { count: 120; lifetime: 3.4; size: 1.15; burst: 6; area: Qt.vector3d(22, 6, 10); travel: Qt.vector3d(0, -2, 0); colors: [Theme.gold, Theme.gold, Theme.mint, Theme.pink, "#58B4FF"] }
    }
    Component {
        id: confetti

        Particles { kind: Particles.Paper; count: 90; lifetime: 8; size: 0.2; sway: 0.4; area: Qt.vector3d(20, 0, 9); travel: Qt.vector3d(0, -9, 0); colors: [Theme.gold, Theme.pink, Theme.mint, Theme.surface, "#9FC4FF"] }
    }
    Component {
        id: glitter

        Particles { count: 22; lifetime: 3.5; size: 0.5; sway: 0.15; area: Qt.vector3d(6, 4, 1); travel: Qt.vector3d(0, 1.2, 0); colors: [Theme.gold, "#FFE9C4"] }
    }
    Component {
        id: fireflies

        Particles { count: 60; lifetime: 7; size: 0.2; sway: 0.5; area: Qt.vector3d(40, 2.5, 40); travel: Qt.vector3d(0, 1.5, 0); colors: [Theme.gold, "#FFE9C4", "#FFB3D6"] }
    }

    ParticleBase { position: Qt.vector3d(32, 19, -75); particles: [firework] }
    ParticleBase { position: Qt.vector3d(-32, 19, -75); particles: [firework] }
    ParticleBase { position: Qt.vector3d(0, 9, -19); particles: [confetti] }
    ParticleBase { position: Qt.vector3d(0, 1.8, 0); particles: [fireflies] }
    ParticleBase { marker: "StarChart"; position: Qt.vector3d(0, 0, 0.7); particles: [glitter] }
    ParticleBase { marker: "CommunityCentre"; position: Qt.vector3d(0, 2.4, 0.8); particles: [glitter] }
}
