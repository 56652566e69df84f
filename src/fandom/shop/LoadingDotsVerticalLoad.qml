import QtQuick
import Quovara

// The tip at the end of a list that loads more.
LoadingDots {
    property bool running: true
}
