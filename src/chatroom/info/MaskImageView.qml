import QtQuick
import Quovara

// A member's round picture with the name beneath: plain, or in bold when the rich label is asked for.
Column {
    id: root
    property alias mask: mask
    property alias url: mask.url

    spacing: 12

    MaskImage { id: mask }
    RemotePicture {
        objectName: "RawImage"
        anchors.horizontalCenter: parent.horizontalCenter
        width: mask.imageSize.width
        height: mask.imageSize.height
        radius: width / 2
        source: mask.url
    }
    CaptionText {
        objectName: "text"
        visible: mask.hasPlainLabel
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        font.weight: Font.DemiBold
        text: mask.plainText
    }
    RichText {
        objectName: "username"
        visible: !mask.hasPlainLabel
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        markup: mask.richText
    }
}
