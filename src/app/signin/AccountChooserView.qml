pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

DialogCard {
    id: root
    required property AccountChooser panel
    readonly property bool hasAccounts: list.count > 0

    picture: hasAccounts ? "" : "Images/Spots/Star"

    TitleText { Layout.alignment: Qt.AlignHCenter; text: root.hasAccounts ? "Choose an account" : "Your first account" }
    BodyText {
        Layout.fillWidth: true
        visible: !root.hasAccounts
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.muted
        text: "It is kept on this device and signs you in from now on. No password to remember."
    }
    RowList {
        id: list
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(count * 160 - 16, 400)
        visible: root.hasAccounts
        model: root.panel.rows

        delegate: ListRow {
            id: row
            required property int index
            required property var modelData

            objectName: "accountRow"
            width: list.width
            fill: Theme.tint
            text: modelData.name
            subtitle: modelData.since
            leading: Icon { name: "account_circle"; size: 96; color: [Theme.primary, Theme.pink, Theme.mint][row.index % 3] }
            onClicked: root.panel.OnClick_Account(index)

            Icon { name: "chevron_right"; color: Theme.muted }
        }
    }
    PrimaryButton {
        objectName: "newAccountButton"
        Layout.fillWidth: true
        fill: root.hasAccounts ? Theme.tint : Theme.primary
        ink: root.hasAccounts ? Theme.primary : Theme.surface
        glyph: "person_add"
        text: root.hasAccounts ? "Create another account" : "Create account"
        onClicked: root.panel.OnClick_NewAccount()
    }
    TextButton {
        objectName: "cancelButton"
        Layout.fillWidth: true
        Layout.topMargin: -16
        Layout.bottomMargin: -24
        text: "Cancel"
        onClicked: root.panel.OnClick_Cancel()
    }
}
