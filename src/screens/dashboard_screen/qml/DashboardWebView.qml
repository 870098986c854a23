pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtWebEngine
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.AppUtil
import Trelliq.Localization
import Trelliq.WebEngine
import Trelliq.DashboardScreen

// One dashboard as Jira's own page, in its desktop or mobile form: the start
// page again, back and forward, a QR code, and its link or a PDF shared. The
// page's issue and JQL links open the app's own screens.
Page {
    id: screen

    property string viewUrl
    readonly property alias controller: controller
    readonly property alias page: web.page

    objectName: "dashboardWebView"
    background: Rectangle {
        color: Theme.colors.Background
    }

    DashboardWebViewController {
        id: controller

        title: screen.title
        viewUrl: screen.viewUrl

        onRunScript: script => web.page.runJavaScript(script)
        onLoadPage: web.controller.load(true)
        onReloadStart: {
            web.page.stop();
            web.page.url = controller.pageUrl;
        }
        onGoBack: web.page.goBack()
        onGoForward: web.page.goForward()
        onPrintPdf: path => web.page.printToPdf(path)
    }

    Connections {
        target: web.page

        function onPdfPrintingFinished(filePath: string, success: bool): void {
            controller.pdfWritten(filePath, success);
        }
    }

    // On the page's own colour, where the title and the icons read in either mode.
    header: ToolBar {
        background: Rectangle {
            color: Theme.colors.Background
        }

        RowLayout {
            anchors.fill: parent

            ToolButton {
                objectName: "dashboardBack"
                contentItem: GlyphIcon {
                    name: "back"
                    color: Theme.colors.PrimaryColor
                }
                onClicked: controller.back()
            }
            // The title with the home sheet's chevron; a tap on either opens the sheet.
            MouseArea {
                objectName: "dashboardTitleTap"
                Layout.fillWidth: true
                Layout.fillHeight: true
                onClicked: controller.openHomeSheet()

                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    spacing: 6
                    Label {
                        objectName: "dashboardTitle"
                        textFormat: Text.PlainText
                        width: Math.min(implicitWidth, parent.width - badge.width - 6)
                        anchors.verticalCenter: parent.verticalCenter
                        text: screen.title
                        elide: Text.ElideRight
                        color: Theme.colors.DashboardTitle
                    }
                    HomeSheetBadge {
                        id: badge

                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
            ToolButton {
                objectName: "dashboardViewSwitch"
                ToolTip.visible: hovered
                ToolTip.text: controller.switchTooltip
                contentItem: GlyphIcon {
                    name: controller.mobileView ? "monitor" : "phone"
                    color: Theme.colors.PrimaryColor
                }
                onClicked: controller.toggleViewMode()
            }
            ToolButton {
                objectName: "dashboardHome"
                contentItem: GlyphIcon {
                    name: "home"
                    color: Theme.colors.PrimaryColor
                }
                onClicked: controller.goHome()
            }
            ToolButton {
                objectName: "dashboardMore"
                contentItem: GlyphIcon {
                    name: "more"
                    color: Theme.colors.PrimaryColor
                }
                onClicked: more.show()
            }
        }
    }

    WebViewWidget {
        id: web

        anchors.fill: parent
        url: controller.pageUrl
        title: screen.title
        isMobileView: controller.mobileView
        handleJiraLinks: true
        scripts: controller.scripts
        navigationHandler: request => controller.allowNavigation(
            request.url, request.navigationType === WebEngineNavigationRequest.LinkClickedNavigation, request.isMainFrame)

        onJiraLink: address => controller.pageAddressChanged(address)
        Component.onCompleted: controller.pageCreated()
    }

    DashboardMoreSheet {
        id: more

        controller: controller
        page: web.page
    }
}
