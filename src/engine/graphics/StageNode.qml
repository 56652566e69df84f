import QtQuick
import QtQuick3D

// One draw. The shaders work in sRGB throughout, so a colour comes out as it went in.
Model {
    id: root
    required property string shader
    required property bool blended
    required property bool added
    required property bool doubleSided
    required property bool repeats
    required property Item live
    property TextureData pixels
    property vector4d tint: Qt.vector4d(1, 1, 1, 1)

    // The renderer would free a texture in the first frame without it, and stall when it comes into view again.
    ResourceLoader { textures: root.pixels ? [texture] : [] }

    castsShadows: false
    receivesShadows: false
    materials: CustomMaterial {
        property vector4d tint: root.tint
        property real heedsAlpha: root.blended ? 1 : 0
        property real covers: root.added ? 0 : 1
        property real isLive: root.live ? 1 : 0
        property TextureInput picture: TextureInput {
            enabled: root.shader !== "plain"
            texture: Texture {
                id: texture
                textureData: root.pixels
                sourceItem: root.live
                generateMipmaps: true
                mipFilter: Texture.Linear
                tilingModeHorizontal: root.repeats ? Texture.Repeat : Texture.ClampToEdge
                tilingModeVertical: tilingModeHorizontal
            }
        }

        shadingMode: CustomMaterial.Unshaded
        vertexShader: `shaders/${root.shader === "cutout" ? "picture" : root.shader}.vert`
        fragmentShader: `shaders/${root.shader}.frag`
        cullMode: root.doubleSided ? Material.NoCulling : Material.BackFaceCulling
        sourceBlend: root.blended ? CustomMaterial.One : CustomMaterial.NoBlend
        destinationBlend: root.blended ? CustomMaterial.OneMinusSrcAlpha : CustomMaterial.NoBlend
        // A fading figure must not show its own insides.
        depthDrawMode: root.shader === "figure" ? Material.AlwaysDepthDraw : Material.OpaqueOnlyDepthDraw
    }
}
