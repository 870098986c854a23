import QtQuick
import QtWebEngine

// The preview of a read-only field's HTML: no scripts, plugins or autoplay,
// a profile of its own that holds none of the account's cookies, no local
// files; a link opens outside the app, and only when it is http or https.
WebEngineView {
    id: root

    property string html

    profile: WebEngineProfile {
        offTheRecord: true
        httpCacheType: WebEngineProfile.MemoryHttpCache
        persistentCookiesPolicy: WebEngineProfile.NoPersistentCookies
    }
    settings.javascriptEnabled: false
    settings.pluginsEnabled: false
    settings.playbackRequiresUserGesture: true
    settings.localContentCanAccessFileUrls: false
    settings.localContentCanAccessRemoteUrls: false
    settings.autoLoadIconsForPage: false

    onHtmlChanged: root.loadHtml(root.html, "about:blank")
    onNavigationRequested: function(request) {
        // The page itself comes in as data; everything else leaves the view.
        if (request.url.toString().startsWith("data:") || request.url.toString() === "about:blank")
            return;
        request.action = WebEngineNavigationRequest.IgnoreRequest;
        const scheme = request.url.toString().split(":")[0].toLowerCase();
        if (request.navigationType === WebEngineNavigationRequest.LinkClickedNavigation
                && (scheme === "http" || scheme === "https"))
            Qt.openUrlExternally(request.url);
    }
    onNewWindowRequested: function(request) {
        const scheme = request.requestedUrl.toString().split(":")[0].toLowerCase();
        if (request.userInitiated && (scheme === "http" || scheme === "https"))
            Qt.openUrlExternally(request.requestedUrl);
    }
}
