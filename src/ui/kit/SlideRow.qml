import QtQuick
import Quovara

// A row whose face slides open to the left over the `actions` behind it. A drag is decided once it is 50 units long:
// one that went at least as far sideways as up or down moves the face (while `swipeable`), any other scrolls the list
// that holds the row. Its children are laid on the face; a press that never became a drag is `tapped`.
Item {
    id: root
    default property alias content: face.data
    property alias actions: behind.data
    property alias list: gesture.list
    property alias openWidth: gesture.openWidth
    property alias swipeable: gesture.swipeable
    readonly property alias moving: gesture.moving
    readonly property alias offset: face.x
    readonly property bool isOpen: face.x < 0

    signal tapped

    function open() { gesture.SlideTo(-openWidth, 500) }
    function close() { gesture.SlideTo(0, 300) }

    clip: true
    ListView.onReused: gesture.Reset()

    Item {
        id: behind
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: root.openWidth
        visible: face.x < 0  // its corners would show beside the face's
    }
    Item {
        id: face
        objectName: "slideFace"
        width: root.width
        height: root.height

        SlideGesture {
            id: gesture
            anchors.fill: parent
            z: 1
            target: face
            list: root.ListView.view
            onTapped: root.tapped()
        }
    }
}
