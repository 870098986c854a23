pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// Stands for an Assets page that is built elsewhere (an object's details, the create form)
// until it is registered: it shows the page's name and the object it was opened with.
Page {
    id: page

    required property string screenName
    property string object
    property string schema
    property string workspaceId
    property string objectType
    property bool isEditing: false

    objectName: screenName
    title: screenName

    Label {
        objectName: page.screenName + "Arguments"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        width: parent.width - 32
        wrapMode: Text.WrapAnywhere
        text: page.screenName + "\n" + page.object
    }
}
