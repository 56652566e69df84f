import QtQuick
import QtWebEngine

// A page of the in-app browser, made by WebViewController. Off the record: nothing is kept between runs.
WebEngineView {
    id: view
    property bool autoPlay
    // Pages are drawn at the window's own scale, not the canvas's: their text is as large as in a browser.
    property real pageZoom: 1

    signal pageStarted(string address)
    signal pageFinished
    signal closeRequested

    objectName: "webPage"
    anchors.fill: parent
    NumberAnimation on opacity { from: 0; to: 1; duration: 400; easing.type: Easing.OutCubic }

    onPageZoomChanged: view.zoomFactor = view.pageZoom
    Component.onCompleted: view.zoomFactor = view.pageZoom

    profile: WebEngineProfile {
        offTheRecord: true
        onDownloadRequested: download => download.cancel()
    }
    settings.javascriptCanOpenWindows: false
    settings.playbackRequiresUserGesture: !view.autoPlay
    settings.pluginsEnabled: false

    // A request for a window is left unanswered, so none opens; no permission is granted, no file is picked.
    onFileDialogRequested: request => { request.accepted = true }
    onFeaturePermissionRequested: (origin, feature) => view.grantFeaturePermission(origin, feature, false)
    onNavigationRequested: request => {
        const scheme = request.url.toString().split(":")[0]
        if (scheme !== "http" && scheme !== "https") request.action = WebEngineNavigationRequest.IgnoreRequest
    }
    onLoadingChanged: loading => {
        if (loading.status === WebEngineView.LoadStartedStatus) view.pageStarted(loading.url.toString())
        else view.pageFinished()
        // A new site starts at its own zoom.
        view.zoomFactor = view.pageZoom
    }
    onWindowCloseRequested: view.closeRequested()
}
