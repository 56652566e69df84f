import QtQuick
import Quovara

// Fans mix a few hair colours, faces and outfits, since figures that wear the same picture share a draw.
PatreonMap {
    component Walker: Fan {
        action: "walk"

        Trigger { radius: 0.3; centre: Qt.vector3d(0, 1, 0) }
    }
    component Goal: SceneObject {
        Body { kinematic: true; stopsRays: false }
    }

    Guide { name: "Pelio"; nPCType: LobbyNPCAnim.Pelio; stature: 2.05; greeting: "Welcome to the festival!\nStep into a portal to join a party." }
    Guide { name: "Mirune"; nPCType: LobbyNPCAnim.Mirune; stature: 2.35; greeting: "So glad you came!\nWave to someone and say hello." }

    Goal { id: stageFront; marker: "FanTarget0" }
    Goal { id: centreDoor; marker: "FanTarget1" }
    Walker { objectName: "Fan0"; marker: "Fan0"; targetObj: stageFront; hair: 1134; face: 1211; body: 1331 }
    Walker { objectName: "Fan1"; marker: "Fan1"; targetObj: centreDoor; gender: "Male"; hair: 2111; face: 2212; body: 2322 }
    Fan { objectName: "Fan2"; marker: "Fan2"; action: "emote_amazing"; hair: 1151; face: 1223; body: 1323 }
    Fan { objectName: "Fan3"; marker: "Fan3"; gender: "Male"; action: "emote_hi"; hair: 2123; face: 2234; body: 2314 }

    // Before the stage
    Fan { position: Qt.vector3d(-4.6, 0, -18.2); yaw: 170; action: "emote_thanks"; hair: 1124; face: 1211; body: 1331 }
    Fan { position: Qt.vector3d(-2.9, 0, -19); yaw: 180; gender: "Male"; action: "emote_woah"; hair: 2141; face: 2234; body: 2314 }
    Fan { position: Qt.vector3d(4.2, 0, -18.4); yaw: 195; action: "emote_happy"; hair: 1113; face: 1223; body: 1323 }

    // These two stroll round the plaza for good, after goals that circle it a little faster than they walk.
    SceneObject {
        NumberAnimation on yaw { from: 0; to: 360; duration: 24000; loops: Animation.Infinite }

        SceneObject { id: east; position: Qt.vector3d(9, 0, 0) }
        SceneObject { id: west; position: Qt.vector3d(-9, 0, 0) }
    }
    Fan { objectName: "Stroller"; position: Qt.vector3d(6.5, 0, 4); targetObj: east; action: "walk"; hair: 1143; face: 1211; body: 1331 }
    Fan { position: Qt.vector3d(-6.5, 0, -4); targetObj: west; gender: "Male"; action: "walk"; hair: 2154; face: 2212; body: 2322 }

    PatreonNPC { marker: "Seat0"; type: PatreonNPC.SitTalk }
    PatreonNPC { marker: "Seat1"; type: PatreonNPC.SitTalk }
    PatreonNPC { marker: "Seat2"; type: PatreonNPC.SitTalk }
    PatreonNPC { marker: "Seat3"; type: PatreonNPC.SitTalk }
    PatreonNPC { marker: "Talk0"; type: PatreonNPC.StandTalk }
    PatreonNPC { marker: "Talk1"; type: PatreonNPC.StandTalk }
    PatreonNPC { marker: "Talk2"; type: PatreonNPC.StandTalk }
    PatreonNPC { marker: "View0"; type: PatreonNPC.View }
    PatreonNPC { marker: "View1"; type: PatreonNPC.View }
    PatreonNPC { marker: "Walker0"; type: PatreonNPC.Moving }
}
