pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// Stands for a screen whose view is not written yet.
Page {
    id: screen

    required property string screenName
    // Arguments the real screens take, so that opening a placeholder with them is not an error.
    property bool showBackButton: true
    property var board
    property var project
    property bool isProjectTab: false
    property var boardId
    property string name
    property string type
    property bool isHomePage: false

    objectName: screenName
    title: screenName

    Label {
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: screen.screenName
    }
}
