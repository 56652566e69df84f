import QtQuick
import QtQuick.Layouts
import Quovara

SignUpPage {
    id: root
    required property UIChooseStar popup
    readonly property bool picked: popup.fieldText !== ""

    step: 1
    picture: picked ? "" : "Images/Spots/Star"
    title: picked ? "What a great choice!" : "Who is your ultimate star?"
    portrait: Rectangle {
        anchors { fill: parent; margins: 8 }
        visible: root.picked
        radius: width / 2
        color: Theme.surface
        border { width: 8; color: Theme.gold }

        RemotePicture { objectName: "StarPhoto"; anchors { fill: parent; margins: 16 } starIndex: root.popup.starIndex }
        NumberAnimation on scale {
            objectName: "starAnim"
            running: root.picked
            from: 0.3
            to: 1
            duration: 500
            easing.type: Easing.OutBack
        }
    }

    FieldButton {
        objectName: "nameField"
        Layout.fillWidth: true
        glyph: root.picked ? "star" : "search"
        text: "Tap to find your star"
        valueName: "fieldText"
        value: root.popup.fieldText
        onClicked: root.popup.OnClick_NameField()
    }
    BodyText {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.muted
        text: root.popup.fandomName ? `The ${root.popup.fandomName} await you.` : "Pick the one you love most."
    }
    PrimaryButton {
        objectName: "GetStartButton"
        Layout.fillWidth: true
        enabled: root.picked
        text: "Get started"
        onClicked: root.popup.OnClick_GetStarted()
    }
}
