import QtQuick
import Trelliq.WebEngine

// A board report's Jira page, in its mobile form, in a sheet.
Item {
    id: sheet

    required property string url
    required property string title

    objectName: "reportPageSheet"
    width: parent ? parent.width : 360
    implicitHeight: Window.window ? Window.window.height * 0.75 : 600

    WebViewWidget {
        anchors.fill: parent
        url: sheet.url
        title: sheet.title
        isMobileView: true
        handleJiraLinks: false
    }
}
