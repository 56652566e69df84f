import QtQuick
import Quovara

Text3D {
    height: 1.75
}
