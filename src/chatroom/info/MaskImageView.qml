import QtQuick
import Quovara

// A member's round picture with the name beneath: plain, or in bold when the rich label is asked for.
Column {
    id: root
    property alias mask: mask
    property alias url: mask.url
    property double midx  // a member's picture, which the picture loader keeps by member

    spacing: 40  // room for a badge on the picture's lower edge

    MaskImage { id: mask }
    RemotePicture {
        objectName: "RawImage"
        anchors.horizontalCenter: parent.horizontalCenter
        width: mask.imageSize.width
        height: mask.imageSize.height
        radius: width / 2
        midx: root.midx
        source: root.midx > 0 ? "" : mask.url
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
