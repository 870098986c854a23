pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtWebEngine
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Navigation as Nav
import Trelliq.WebEngine

// One web address in a full page: a title bar (none for an empty title),
// the page, and the loader until the page stops loading. The controller
// decides when the page scripts run and what loads next.
Page {
    id: screen

    property string url
    // The page scripts, texts.
    property var elementsToHideList: []
    property bool withAuthHeader: false
    property bool isDocumentation: false
    property url atlassianLoginUrl: "https://id.atlassian.com/login"
    readonly property alias page: view
    readonly property alias controller: controller

    objectName: "webView"

    WebSession {
        id: session

        userAgent: controller.userAgent
    }

    WebViewScreenController {
        id: controller

        url: screen.url
        elementsToHideList: screen.elementsToHideList
        withAuthHeader: screen.withAuthHeader
        isDocumentation: screen.isDocumentation
        atlassianLoginUrl: screen.atlassianLoginUrl

        onRunScripts: scripts => view.runScriptsInOrder(scripts)
        onLoad: (address, withHeaders) => {
            if (withHeaders)
                session.armFirstLoad(address, false);
            view.url = address;
        }
    }

    header: ToolBar {
        visible: screen.title !== ""
        height: visible ? implicitHeight : 0

        RowLayout {
            anchors.fill: parent

            ToolButton {
                id: closeButton
                objectName: "closeButton"
                contentItem: GlyphIcon { name: "close"; color: closeButton.palette.buttonText }
                onClicked: Nav.Navigator.pop()
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: screen.title
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
            }
            ToolButton {
                id: sideMenuButton
                objectName: "sideMenuButton"
                visible: controller.showsSideMenuButton
                contentItem: GlyphIcon { name: "menu"; color: sideMenuButton.palette.buttonText }
                onClicked: controller.sideMenuPressed()
            }
        }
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
        Component.onDestruction: controller.detach()
        onLoadingChanged: function(request) {
            if (request.status === WebEngineView.LoadStartedStatus)
                controller.loadStarted();
            else
                controller.loadStopped(request.url, session.cookieText(screen.url));
        }
        onLoadProgressChanged: controller.progressChanged(view.loadProgress)
    }

    FullPageLoader {
        anchors.fill: parent
        visible: controller.isLoading && !view.failed
        color: Theme.colors.Background
        indicatorColor: Theme.colors.PrimaryColor
    }
}
