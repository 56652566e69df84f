import QtQuick
import QtQuick3D

// Without multisampling it draws straight into the window, which spares a software renderer a pass over every pixel.
View3D {
    id: root
    required property bool multisampled
    readonly property Node stageRoot: Node { parent: root.scene }

    transformOrigin: Item.TopLeft
    renderMode: multisampled ? View3D.Offscreen : View3D.Inline
    camera: lens
    environment: SceneEnvironment {
        backgroundMode: SceneEnvironment.Transparent
        tonemapMode: SceneEnvironment.TonemapModeNone
        antialiasingMode: root.multisampled ? SceneEnvironment.MSAA : SceneEnvironment.NoAA
        antialiasingQuality: SceneEnvironment.High
    }

    PerspectiveCamera { id: lens; clipNear: 0.15; clipFar: 1000 }
}
