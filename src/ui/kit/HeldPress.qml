import QtQuick

// Says `held` once a press has lasted `seconds`; a shorter one is a plain `tapped`.
TapHandler {
    property real seconds: 1

    signal held

    longPressThreshold: seconds
    onLongPressed: held()
}
