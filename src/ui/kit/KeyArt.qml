import QtQuick
import Quovara

// The festival picture and the logo, as the ground of the loading screens.
InputBlocker {
    Occluder {}
    property alias showsLogo: logo.visible

    ContentImage {
        anchors.fill: parent
        path: visible ? "Images/Loading" : ""  // it takes 20 MB
        fillMode: Image.PreserveAspectCrop
        mipmap: false
    }
    ContentImage {
        id: logo
        anchors.horizontalCenter: parent.horizontalCenter
        y: 120
        width: 840
        path: "Images/Logo"
    }
}
