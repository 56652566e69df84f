import QtQuick
import Quovara

// The festival picture and the logo, as the ground of the loading screens.
InputBlocker {
    ContentImage {
        anchors.fill: parent
        path: "Images/Loading"
        fillMode: Image.PreserveAspectCrop
        mipmap: false
    }
    ContentImage {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 120
        width: 840
        path: "Images/Logo"
    }
}
