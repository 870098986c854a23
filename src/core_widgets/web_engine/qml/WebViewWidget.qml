pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtWebEngine
import Trelliq.Theme
import Trelliq.WebEngine

// A page of the user's Jira site inside another screen, with a thin
// progress bar. Owners reach the page view through `page` for their own
// buttons, and decide navigations through `navigationHandler`.
Item {
    id: root

    // The owner's page scripts, texts.
    property var scripts: []
    property string url
    property string title
    property bool isMobileView: true
    property bool handleJiraLinks: false
    // (request) => bool: whether a navigation may proceed; none allows every one.
    property var navigationHandler: null
    readonly property alias page: view
    readonly property alias controller: controller

    // A page address for the app's Jira link handling, with the page's title.
    signal jiraLink(url address, string title)

    WebSession {
        id: session

        userAgent: controller.userAgent
    }

    WebViewWidgetController {
        id: controller

        scripts: root.scripts
        isMobileView: root.isMobileView
        handleJiraLinks: root.handleJiraLinks

        onRunScripts: scripts => view.startScripts(scripts)
        onLoad: withHeaders => {
            if (withHeaders)
                session.armFirstLoad(root.url, true);
            view.url = root.url;
        }
        onJiraLink: address => root.jiraLink(address, root.title)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.Background
    }

    GuardedWebView {
        id: view

        objectName: "webPage"
        anchors.fill: parent
        session: session

        Component.onCompleted: {
            controller.viewCreated();
        }
        onLoadingChanged: function(request) {
            if (request.status === WebEngineView.LoadStartedStatus)
                controller.loadStarted();
            else if (request.status !== WebEngineView.LoadFailedStatus)
                controller.loadStopped();
        }
        onLoadProgressChanged: controller.progressChanged(view.loadProgress)
        onNavigationRequested: function(request) {
            const handler = root.navigationHandler;
            if (handler && !handler.call(root, request))
                request.action = WebEngineNavigationRequest.IgnoreRequest;
        }
        onUrlChanged: controller.historyUpdated(view.url)
    }

    ProgressBar {
        objectName: "progressBar"
        anchors.top: parent.top
        width: parent.width
        height: 5
        visible: controller.showsProgress && !view.failed
        value: controller.progress
        Material.accent: Theme.colors.AccentColor
        background: Rectangle {
            color: Theme.colors.Background
        }
    }
}
