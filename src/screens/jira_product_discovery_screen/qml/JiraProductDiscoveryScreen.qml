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

    // What the ideas' field views reach: one for the screen.
    JpdFieldContext {
        id: fieldContext

        adapter: discovery
        screenWidth: screen.Window.width
        screenHeight: screen.Window.height
        openedIdeaKey: discovery.openedIdeaKey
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

        TextField {
            objectName: "jpdSearch"
            Layout.fillWidth: true
            Layout.margins: 12
            Layout.bottomMargin: 0
            placeholderText: qsTr("Search")
            placeholderTextColor: Theme.colors.GrayText
            onTextEdited: discovery.search(text)
        }
        // The view's chips; the row scrolls sideways when they do not fit.
        Flickable {
            objectName: "jpdChips"
            Layout.fillWidth: true
            Layout.preferredHeight: 52
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            contentWidth: chips.implicitWidth
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Row {
                id: chips

                spacing: 8
                anchors.verticalCenter: parent.verticalCenter

                Repeater {
                    model: discovery.chips

                    JPDFilterChip {
                        required property var modelData

                        objectName: "jpdChip_" + modelData.sheet
                        label: modelData.label
                        count: modelData.count
                        active: modelData.isActive
                        arrow: modelData.showArrow
                        primary: modelData.isPrimary
                        onClicked: screen.openSheet(modelData.sheet)
                    }
                }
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
            onLayoutChanged: ideas.show()
            Component.onCompleted: ideas.show()

            function show(): void {
                ideas.setSource(ideas.layout, {
                    "discovery": discovery,
                    "fieldContext": fieldContext
                });
            }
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
    JpdSortSheet {
        id: sortSheet

        discovery: discovery
    }
    JpdGroupBySheet {
        id: groupBySheet

        discovery: discovery
    }
    JpdFieldsSheet {
        id: fieldsSheet

        discovery: discovery
    }

    function openSheet(sheet: string): void {
        const sheets = {
            "filter": filterSheet,
            "sort": sortSheet,
            "groupBy": groupBySheet,
            "fields": fieldsSheet
        };
        sheets[sheet]?.open();
    }

    JiraProductDiscoveryViewPicker {
        id: picker

        discovery: discovery
        onRenameRequested: (viewId, name) => renameSheet.rename(viewId, name)
        onCreateRequested: at => newViewMenu.openAt(at, "")
    }
    JpdRenameViewSheet {
        id: renameSheet

        discovery: discovery
    }
    JpdNewViewMenu {
        id: newViewMenu

        discovery: discovery
    }
    IntervalDialog {
        context: fieldContext
    }
    JpdEditIdeaSheet {
        id: editSheet

        discovery: discovery
    }
    // The field views' taps on editable fields, statuses and card options.
    Connections {
        target: fieldContext
        function onEditRequested(ideaKey: string, field: jpdField, value: jpdValue): void {
            editSheet.edit(ideaKey, field, value);
        }
        function onStatusEditRequested(ideaKey: string): void {
            discovery.editStatus(ideaKey);
        }
        function onCardOptionsRequested(ideaKey: string): void {
            discovery.showCardOptions(ideaKey);
        }
    }

    JPDIssueDetailsPanel {
        details: discovery.details
        fieldContext: fieldContext
    }
}
