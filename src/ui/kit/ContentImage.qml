import QtQuick
import Quovara

// A picture of the content, by resource path.
Image {
    property string path

    source: Content.Url(path)
    fillMode: Image.PreserveAspectFit
    mipmap: true
}
