import QtQuick
import QtQuick.Layouts
import Quovara

// A question of sign-up, on a card before the festival. Its children are laid out as a column under the title.
InputBlocker {
    id: root
    property alias step: steps.current
    property alias title: titleText.text
    property alias picture: spot.path
    property alias portrait: spot.data  // lies over the picture
    default property alias content: column.data

    ContentImage {
        anchors { fill: parent; leftMargin: -56 }
        path: "Images/SignIn"
        fillMode: Image.PreserveAspectCrop
        mipmap: false
    }
    ContentImage { x: 304; y: 128; width: 640; path: "Images/Logo" }
    SignUpSteps { id: steps; anchors.horizontalCenter: card.horizontalCenter }
    Card {
        id: card
        anchors { right: parent.right; rightMargin: 48; verticalCenter: parent.verticalCenter; verticalCenterOffset: 112 }
        width: 768
        height: column.y + column.implicitHeight + 56
        Ease on scale { from: 0.94; to: 1; duration: Theme.slow }

        ContentImage {
            id: spot
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            width: 320
            height: 320
        }
        ColumnLayout {
            id: column
            x: 48
            y: 176
            width: parent.width - 2 * x
            spacing: 32

            TitleText {
                id: titleText
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                fontSizeMode: Text.HorizontalFit
            }
        }
    }
}
