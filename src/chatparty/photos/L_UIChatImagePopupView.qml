import QtQuick
import Quovara

// The viewer laid over a landscape screen: the bars take less of the height.
UIChatImagePopupView {
    topSpace: 110
    bottomSpace: 120
}
