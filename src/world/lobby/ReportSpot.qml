import QtQuick
import Quovara

// Lies over the decoration at the marker "Report<index>".
DecoReport {
    id: root
    required property int index

    objectName: "Report" + index
    marker: "Report" + index
    tag: "DecoImage"
    decoLocation: index
    reportSprite: sprite

    // Ahead of the picture, or the wall that keeps avatars off it would take the tap.
    Collider { marker: "Report" + root.index; centre: Qt.vector3d(0, 0, 0.7) }
    DecoReportSprite {
        id: sprite
        active: false
        minScale: 0.8
        maxDistance: 100
        item: Rectangle {
            objectName: "reportSprite"
            width: content.width + 48
            height: 64
            radius: height / 2
            color: Theme.ink

            Row {
                id: content
                anchors.centerIn: parent
                spacing: 8

                Icon { name: "flag"; size: 36; color: Theme.pink }
                CaptionText { text: "Report"; color: Theme.surface; font.weight: Font.DemiBold }
            }
        }
    }
}
