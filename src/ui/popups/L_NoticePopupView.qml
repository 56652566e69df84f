import QtQuick
import Quovara

Item {
    id: root
    required property L_NoticePopup popup

    anchors.fill: parent

    Toast {
        id: toast
        anchors.horizontalCenter: parent.horizontalCenter
        y: 176
        opacity: 0
        markup: root.popup.descText
    }
    SequentialAnimation {
        objectName: "hideAnim"
        ParallelAnimation {
            Ease { target: toast; property: "opacity"; to: 1 }
            Ease { target: toast; property: "scale"; from: 0.9; to: 1 }
        }
        PauseAnimation { duration: 1600 }
        Ease { target: toast; property: "opacity"; to: 0 }
    }
}
