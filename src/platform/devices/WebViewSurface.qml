import QtQuick
import QtWebEngine

// The engine's view of a page. It decides nothing: every event goes to the WebView that made it.
WebEngineView {
    id: view

    required property QtObject bridge

    backgroundColor: "transparent"
    settings.unknownUrlSchemePolicy: WebEngineSettings.AllowAllUnknownUrlSchemes
    settings.focusOnNavigationEnabled: false
    settings.playbackRequiresUserGesture: true

    onNavigationRequested: request => bridge.onNavigationRequested(request)
    onLoadingChanged: info => bridge.onLoadingChanged(info.url, info.status, info.errorDomain, info.errorCode)
    onFeaturePermissionRequested: (origin, feature) => {
        view.grantFeaturePermission(origin, feature, bridge.onPermissionRequested(origin));
    }
}
