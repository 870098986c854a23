pragma ComponentBehavior: Bound
import QtQuick

// Takes the web page's arguments and shows nothing, in place of the web view.
Item {
    property string url
    property string title
    property bool isDocumentation
    property var elementsToHideList

    objectName: "webView"
}
