import QtQuick
import Quovara

Item {
    id: root
    required property UIMainHUD panel

    anchors.fill: parent

    TouchPanelView { panel: root.panel.touchPanel }
    JoystickView {
        panel: root.panel.joystick
        anchors { left: parent.left; bottom: parent.bottom; margins: 48 }
    }
}
