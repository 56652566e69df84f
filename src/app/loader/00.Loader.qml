import QtQuick
import Quovara

Backdrop {
    AnalyticsInitializer {}
    DeepLinkScript {}
    LoadingStart {}
}
