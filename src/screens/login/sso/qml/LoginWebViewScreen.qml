pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtWebEngine
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.WebEngine
import Trelliq.Login

// Signs in through the site's own login pages: the page's cookies are
// handed to the adapter on every navigation and page end, which stores the
// account once they show a signed-in Jira session.
Page {
    id: screen

    property string username
    property string loginUrl
    property string siteUrl
    property bool isLogin: true
    property bool isApiService: false
    // The certificate the URL screen chose; -1: the one linked to the site, if any.
    property int certificateId: -1
    // Arguments of the re-login entry, taken so that opening it with them is no error.
    property string baseUrl
    readonly property alias page: view
    readonly property alias adapter: adapter

    objectName: "ssoLogin"

    WebSession {
        id: session

        signIn: true
        userAgent: adapter.userAgent
    }

    LoginWebViewAdapter {
        id: adapter

        loginUrl: screen.loginUrl !== "" ? screen.loginUrl : screen.baseUrl
        siteUrl: screen.siteUrl !== "" ? screen.siteUrl : screen.baseUrl
        username: screen.username
        isLogin: screen.isLogin
        isApiService: screen.isApiService
        certificateId: screen.certificateId
    }

    header: ToolBar {
        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            RowLayout {
                ToolButton {
                    objectName: "backButton"
                    text: "‹"
                    onClicked: adapter.back()
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: screen.title
                    elide: Text.ElideRight
                }
            }
            Label {
                objectName: "webLoginSite"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                Layout.preferredHeight: 30
                visible: screen.isApiService
                text: adapter.siteUrl
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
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
            adapter.offerCertificateThrough(session);
            adapter.viewCreated();
            view.url = adapter.startUrl;
        }
        onLoadingChanged: function(request) {
            if (request.status === WebEngineView.LoadStartedStatus) {
                adapter.loadStarted();
                return;
            }
            view.runScriptsInOrder(adapter.jsCode);
            adapter.loadFinished(request.url.toString(), session.cookies(adapter.loginUrl));
        }
        onLoadProgressChanged: {
            view.runScriptsInOrder(adapter.jsCode);
            adapter.progressChanged(view.loadProgress);
        }
        onNavigationRequested: function(request) {
            adapter.navigationRequested(request.url.toString(), session.cookies(request.url));
        }
    }

    FullPageLoader {
        anchors.fill: parent
        visible: adapter.isLoading && !view.failed
        color: Theme.colors.Background
        indicatorColor: Theme.colors.PrimaryColor
    }
}
