pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// Stands for a screen whose view is not written yet.
Page {
    id: screen

    required property string screenName

    objectName: screenName
    title: screenName

    Label {
        anchors.centerIn: parent
        text: screen.screenName
    }
}
