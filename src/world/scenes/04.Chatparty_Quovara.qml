import QtQuick
import Quovara

// The lounge behind the chat-party screen. Nobody walks here.
World {
    Scenery { source: "Places/Chatparty" }
    Camera { marker: "Camera"; fieldOfView: 58 }
}
