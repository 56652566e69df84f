import QtQuick
import QtQuick.Layouts
import Quovara

DialogCard {
    id: root
    required property UICharacterNamePopup popup

    cardWidth: 1400

    SignUpSteps { parent: root; current: 3 }
    RowLayout {
        spacing: 56

        Rectangle {
            implicitWidth: 480
            implicitHeight: 640
            radius: 32
            gradient: Gradient {
                GradientStop { position: 0; color: "#C3AEFA" }
                GradientStop { position: 1; color: "#FFD9DE" }
            }

            World {
                preview: true

                Podium { scale: Qt.vector3d(0.8, 0.8, 0.8) }
                Camera { fieldOfView: 24; angles: Qt.vector3d(7, 0, 0); position: Qt.vector3d(0, 2.12, -8.2) }
            }
            NamePlate {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 40
                text: root.popup.NameinputField || "Your name"
            }
        }
        ColumnLayout {
            spacing: 32

            RowLayout {
                TitleText { Layout.fillWidth: true; text: "Last step: your name" }
                IconButton {
                    objectName: "closeButton"
                    text: "Back to the editor"
                    glyph: "close"
                    onClicked: root.popup.OnClick_CloseBtn()
                }
            }
            InputField {
                objectName: "NameinputField"
                Layout.fillWidth: true
                glyph: "badge"
                placeholderText: "What should Quovs call you?"
                inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                text: root.popup.NameinputField
                onTextChanged: root.popup.OnValueChange(text)
                onActiveFocusChanged: if (activeFocus) root.popup.OnFocusNameInputField()
                onAccepted: root.popup.OnClick_OKBtn()
            }
            Column {
                Layout.fillHeight: true
                Layout.leftMargin: 36
                spacing: 20

                NameRule { objectName: "lengthRule"; text: "5 to 15 characters"; verdict: root.popup.verdicts[0] }
                NameRule {
                    objectName: "lettersRule"
                    text: "Only letters, digits and underscore"
                    verdict: root.popup.verdicts[1]
                }
                NameRule {
                    objectName: "freeRule"
                    text: "A name nobody has, in any letter case"
                    verdict: root.popup.verdicts[2]
                }
            }
            PrimaryButton {
                objectName: "okBtn"
                Layout.fillWidth: true
                enabled: root.popup.isAvailable
                opacity: 1
                fill: enabled ? Theme.primary : Qt.tint(Theme.primary, Qt.alpha(Theme.line, 0.45))
                ink: Qt.alpha(Theme.surface, enabled ? 1 : 0.3)
                text: "OK, let's go!"
                onClicked: root.popup.OnClick_OKBtn()
            }
        }
    }
}
