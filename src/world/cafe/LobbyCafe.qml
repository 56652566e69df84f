pragma ComponentBehavior: Bound
import QtQuick
import Quovara

CafeChatGroup {
    id: root
    required property Scenery scenery

    CafeTable { chatIndex: 0; kinds: 1 }
    CafeTable { chatIndex: 1; kinds: 0; isRandom: true }
    CafeTable { chatIndex: 2; kinds: 0; isRandom: true }
    CafeTable { chatIndex: 3; kinds: 2 }

    CafeCupsleeve { scenery: root.scenery; cupMaterial: ["Cup0", "Cup1", "Cup2", "Cup3"] }
    CafeDeco {}
    Instantiator {
        model: 6

        LobbyImage { required property int index; key: "WallPicture" + index; materialNum: 0; meshrenderer: root.scenery }
    }
}
