pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.Navigation as Nav
import Trelliq.WebEngine
import Trelliq.DesktopView
import Trelliq.DashboardScreen

// One Jira web page in its desktop form, Jira's own header, footer and
// navigation hidden: the start page again, back and forward, and sharing.
Page {
    id: screen

    property string url
    readonly property alias page: web.page

    // System back: through the page's history until the start page shows, then out.
    function back(): void {
        const view = web.page;
        if (controller.backCloses(view !== null, view !== null && view.canGoBack, view ? view.url : ""))
            Nav.Navigator.pop();
        else
            view.goBack();
    }

    function choose(key: string): void {
        menu.close();
        const view = web.page;
        if (key === "goBack" && view.canGoBack)
            view.goBack();
        else if (key === "goForward" && view.canGoForward)
            view.goForward();
        else if (key === "shareVia")
            controller.share(view.url);
    }

    objectName: "desktopView"
    focus: true
    Keys.onBackPressed: screen.back()
    Keys.onEscapePressed: screen.back()

    DesktopViewController {
        id: controller

        title: screen.title
        url: screen.url
    }

    // The view's own page component; what lies over the page follows its state.
    DashboardScreenAdapter {
        id: pageState
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent

            ToolButton {
                objectName: "desktopViewClose"
                contentItem: GlyphIcon {
                    name: "back"
                    color: Theme.colors.PrimaryColor
                }
                onClicked: Nav.Navigator.pop()
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: screen.title
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "desktopViewHome"
                contentItem: GlyphIcon {
                    name: "home"
                    color: Theme.colors.PrimaryColor
                }
                onClicked: web.page.url = screen.url
            }
            ToolButton {
                objectName: "desktopViewMenu"
                contentItem: GlyphIcon {
                    name: "more"
                    color: Theme.colors.PrimaryColor
                }
                onClicked: menu.show()
            }
        }
    }

    WebViewWidget {
        id: web

        anchors.fill: parent
        url: screen.url
        title: screen.title
        isMobileView: true
        handleJiraLinks: false
        scripts: controller.scripts
    }

    Item {
        objectName: "desktopViewOverlay"
        anchors.fill: parent
        visible: pageState.data.overlay === "box"
    }

    Popup {
        id: menu

        property var entries: []

        // Back and forward are asked of the page each time the menu opens.
        function show(): void {
            const view = web.page;
            menu.entries = controller.menuEntries(view.canGoBack, view.canGoForward);
            menu.open();
        }

        objectName: "desktopViewMenuSheet"
        parent: Overlay.overlay
        width: parent ? parent.width : 0
        // The sheet stands on the window's foot at its rows' height; a height read back from
        // its place would keep that of the sheet before its rows came.
        height: implicitHeight
        y: parent ? parent.height - implicitHeight : 0
        modal: true
        // With the keys, Escape closes the menu instead of reaching the page, which would close the screen.
        focus: true
        onClosed: screen.forceActiveFocus()
        padding: 8
        background: Rectangle {
            color: Theme.colors.Background
            radius: 12
        }

        Column {
            width: parent.width

            Repeater {
                model: menu.entries

                ItemDelegate {
                    id: entry

                    required property var modelData

                    objectName: "desktopViewEntry_" + entry.modelData.key
                    width: parent.width
                    contentItem: Label {
                        text: Texts.text(entry.modelData.key, entry.modelData.fallback)
                        color: Theme.colors[entry.modelData.colorKey]
                    }
                    onClicked: screen.choose(entry.modelData.key)
                }
            }
        }
    }
}
