import QtQuick
import QtQuick.Layouts
import Quovara

// An invitation to a chat party, or to be one of its administrators.
ListRow {
    id: root
    required property var row
    required property int index

    signal accepted
    signal ignored

    objectName: "inviteRow" + index
    text: row.title
    subtitle: row.inviteText
    leading: RemotePicture { objectName: "profileImage"; width: 96; height: 96; radius: 48; midx: root.row.midx }

    SecondaryButton { objectName: "ignoreButton"; text: "Ignore"; onClicked: root.ignored() }
    PrimaryButton { objectName: "acceptButton"; text: "Accept"; onClicked: root.accepted() }
}
