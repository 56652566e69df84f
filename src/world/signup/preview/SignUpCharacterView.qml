import QtQuick
import Quovara

SignupCharacter {
    yaw: 180
}
