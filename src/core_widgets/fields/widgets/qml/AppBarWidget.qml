import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme

// The app bar of the create, edit and transition forms: a leading control,
// the title, the actions, the tabs when there are two or more, and a thin
// progress bar while the form is being sent.
Rectangle {
    id: bar

    property string title
    property bool loading: false
    property var tabs: []
    property alias currentIndex: tabBar.currentIndex
    property Component leading
    property Component actions

    signal createRequested

    implicitHeight: bar.tabs.length >= 2 ? 100 : 60
    color: Theme.colors.Background

    RowLayout {
        id: row

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 60
        spacing: 8

        Loader {
            Layout.leftMargin: 4
            sourceComponent: bar.leading
            visible: bar.leading !== null
        }
        Label {
            objectName: "appBarTitle"
            Layout.fillWidth: true
            Layout.leftMargin: bar.leading ? 0 : 16
            text: bar.title !== "" ? bar.title : qsTr("Create")
            font.pixelSize: 18
            elide: Text.ElideRight
            color: Theme.colors.GrayText
        }
        Loader {
            id: actionsLoader

            Layout.rightMargin: 8
            sourceComponent: bar.actions !== null ? bar.actions : createButton
        }
    }

    Component {
        id: createButton

        Button {
            objectName: "appBarCreate"
            flat: true
            text: qsTr("Create")
        }
    }

    // The default button's press, heard here: a component builds no tie to this bar.
    Connections {
        target: bar.actions === null ? actionsLoader.item : null
        ignoreUnknownSignals: true

        function onClicked() {
            bar.createRequested();
        }
    }

    TabBar {
        id: tabBar

        objectName: "appBarTabs"
        visible: bar.tabs.length >= 2
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: row.bottom
        height: 40
        Repeater {
            model: bar.tabs.length >= 2 ? bar.tabs : []
            TabButton {
                required property var modelData
                width: implicitWidth
                text: modelData.label
            }
        }
    }

    ProgressBar {
        objectName: "appBarProgress"
        visible: bar.loading
        indeterminate: true
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 3
    }
}
