pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.JiraProductDiscovery

// A product-discovery project: the view's name with the view picker, the search field and
// the view's ideas, on a phone as one list of lane headings and idea cards with a counter,
// on a wide screen as a table; shimmer while the first load runs, a note for an empty view
// and the failure with Retry.
Page {
    id: screen

    // The home page's arguments: the project's id and, as the page's title, its name.
    property var projectId

    objectName: "jpd"
    background: Rectangle {
        color: Theme.colors.Background
    }

    JiraProductDiscoveryAdapter {
        id: discovery

        objectName: "jpdAdapter"
        projectId: Number(screen.projectId ?? -1)
        title: screen.title
        shortestSide: Math.min(screen.Window.width, screen.Window.height)
    }

    header: ToolBar {
        background: Rectangle {
            color: Theme.colors.Background
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 8
            Label {
                objectName: "jpdHeading"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: discovery.heading
                font.bold: true
                elide: Text.ElideRight
                color: Theme.colors.PrimaryText
            }
            ToolButton {
                objectName: "jpdViewsButton"
                text: qsTr("Views")
                visible: discovery.views.length > 0
                onClicked: picker.open()
            }
        }
    }

    LoadingState {
        anchors.fill: parent
        visible: discovery.kind === "Initial"
    }

    ColumnLayout {
        objectName: "jpdFailed"
        anchors.centerIn: parent
        visible: discovery.kind === "Failed"
        spacing: 12
        Label {
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignHCenter
            text: discovery.message
            color: Theme.colors.PrimaryText
        }
        Button {
            objectName: "jpdRetry"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Retry")
            onClicked: discovery.retry()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        visible: discovery.kind === "Loaded" || discovery.kind === "Empty"
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 12
            TextField {
                objectName: "jpdSearch"
                Layout.fillWidth: true
                placeholderText: qsTr("Search")
                placeholderTextColor: Theme.colors.GrayText
                onTextEdited: discovery.search(text)
            }
            JPDFilterChip {
                objectName: "jpdFilterChip"
                label: qsTr("Filter")
                arrow: true
                onClicked: filterSheet.open()
            }
        }

        // The phone list or the wide table, whichever the screen's size asks for.
        Loader {
            id: ideas

            readonly property url layout: discovery.wide ? Qt.resolvedUrl("../view/JpdWideTable.qml")
                                                         : Qt.resolvedUrl("../view/JpdPhoneList.qml")

            objectName: "jpdIdeas"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: discovery.kind === "Loaded"
            onLayoutChanged: ideas.setSource(ideas.layout, {
                "discovery": discovery
            })
            Component.onCompleted: ideas.setSource(ideas.layout, {
                "discovery": discovery
            })
        }

        EmptyView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: discovery.kind === "Empty"
            text: discovery.emptyText
        }
    }

    FilterSheetPanel {
        id: filterSheet

        discovery: discovery
    }

    JiraProductDiscoveryViewPicker {
        id: picker

        discovery: discovery
    }
}
