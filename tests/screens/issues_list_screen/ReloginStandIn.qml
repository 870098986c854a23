pragma ComponentBehavior: Bound
import QtQuick

// Takes the re-login page's arguments and shows nothing, in place of its web view.
Item {
    property string baseUrl
    property string title
    property bool isApiService

    objectName: "reloginStandIn"
}
