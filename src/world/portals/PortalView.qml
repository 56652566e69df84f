import QtQuick
import Quovara

// Stands at the marker "Portal<index>".
Portal {
    objectName: "Portal" + index
    marker: "Portal" + index
    tag: "Portal"
    trigger: volume
    parentObject: ring
    portalEffects: [emblem]
    letterResource: "PortalLetter"

    Scenery { source: "Places/Portal" }
    Surface { id: emblem; active: false; source: "Images/Emblem"; size: Qt.size(1.2, 1.2); position: Qt.vector3d(0, 1.56, 0.08); transparent: true }
    Trigger { id: volume; size: Qt.vector3d(2.4, 3.4, 1.4); centre: Qt.vector3d(0, 1.7, 0); stopsRays: true }
    SceneObject { id: ring; position: Qt.vector3d(0, 3.68, 0); scale: Qt.vector3d(0.21, 0.21, 0.21) }
}
