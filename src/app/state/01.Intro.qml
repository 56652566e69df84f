import QtQuick
import Quovara

Backdrop {
    QuovaraFSM {}
}
