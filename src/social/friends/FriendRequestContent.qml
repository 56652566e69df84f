import QtQuick
import QtQuick.Layouts
import Quovara

// A friend request in the inbox, with its two answers.
ListRow {
    id: root
    required property var row
    required property int index

    signal accepted
    signal ignored

    objectName: "requestRow" + index
    text: row.userName
    subtitle: "wants to be your friend"
    leading: RemotePicture { objectName: "profileImage"; width: 96; height: 96; radius: 48; midx: root.row.midx }

    SecondaryButton { objectName: "ignoreButton"; text: "Ignore"; onClicked: root.ignored() }
    PrimaryButton { objectName: "acceptButton"; text: "Accept"; onClicked: root.accepted() }
}
