pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.JiraProductDiscovery

// A product-discovery project until its own screens land: the view's name with the
// view picker, the search field and the ideas' summaries; a progress view while the
// first load runs, a note for an empty view and the failure with Retry.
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

        projectId: Number(screen.projectId ?? -1)
        title: screen.title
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

    BusyIndicator {
        objectName: "jpdLoading"
        anchors.centerIn: parent
        visible: discovery.kind === "Initial"
        running: visible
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

        // Until the discovery screen's lanes land: each lane's heading and its ideas' keys.
        Repeater {
            model: discovery.lanes
            delegate: Label {
                id: lane

                required property var modelData
                required property int index

                objectName: "jpdLane_" + index
                Layout.fillWidth: true
                Layout.leftMargin: 12
                textFormat: Text.PlainText
                elide: Text.ElideRight
                text: lane.modelData.emoji + lane.modelData.text + " (" + lane.modelData.cards.length + ")"
                color: Theme.colors.GrayText
            }
        }

        Label {
            objectName: "jpdEmpty"
            textFormat: Text.PlainText
            visible: discovery.kind === "Empty"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 24
            text: qsTr("No ideas in this view")
            color: Theme.colors.GrayText
        }

        ListView {
            objectName: "jpdCards"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: discovery.cards
            delegate: ItemDelegate {
                id: card

                required property var modelData
                required property int index

                objectName: "jpdCard_" + index
                width: ListView.view.width
                contentItem: ColumnLayout {
                    spacing: 2
                    Label {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: card.modelData.summary
                        elide: Text.ElideRight
                        color: Theme.colors.PrimaryText
                    }
                    Label {
                        textFormat: Text.PlainText
                        text: card.modelData.key
                        color: Theme.colors.GrayText
                    }
                }
            }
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
