import QtQuick
import Quovara

World {
    Scenery {
        source: "Places/Partyroom"

        SceneryCollider { tag: "Wall" }
    }
    CameraMoveView { position: Qt.vector3d(0, 0, 12) }
    CharacterPositionDefine {
        partyRoomStartingPoint1Obj: SceneObject { objectName: "PartyRoomStartingPoint"; marker: "PartyRoomStartingPoint" }
        chatPartyEnterPointObj: SceneObject { marker: "ChatPartyEnterPoint" }
        chatPartyEnterCamRotationObj: SceneObject { marker: "ChatPartyEnterCamRotation"; angles: Qt.vector3d(-17, 0, 0) }
        insideStreamingZoneObj: SceneObject { objectName: "InsideStreamingZonePoint"; marker: "InsideStreamingZonePoint" }
    }
    PartyroomWorldCanvas { tag: "PartyroomWorldCanvas" }

    PortalView { index: 7 }
    PartyroomBoardsView {}
    ChatPartyEntranceView {}
    StreamingScreenView {}
    StreamingZoneCollider { objectName: "StreamingZone"; marker: "StreamingZone"; tag: "StreamingZoneCollider" }
    WatchingZone { marker: "StreamingZone" }
    StreamingScreenChatView {}
}
