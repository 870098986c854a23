pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.CloudIssueListProjectViewMode

// The List tab of a business project: shimmering boxes while it loads, the
// site's message with Retry when the first load failed, else the toolbar over
// the rows as cards (phone) or a table (tablet), or their groups.
Page {
    id: screen

    // The arguments the project screen gives its tabs.
    property var project
    property var board
    property bool isProjectTab: false

    objectName: "cloudIssueList"
    background: Rectangle {
        color: Theme.colors.Background
    }

    CloudIssueListAdapter {
        id: adapter

        project: screen.project ?? ({})
        onEditSheetChanged: {
            if (adapter.editSheet.sheet !== undefined && !editSheetView.opened)
                editSheetView.openFor(adapter.editSheet);
        }
        onEditFinished: editSheetView.close()
    }

    ListView {
        objectName: "cloudIssueListLoading"
        anchors.fill: parent
        anchors.margins: 8
        visible: adapter.kind === "Initial"
        interactive: false
        spacing: 8
        model: 20
        delegate: ShimmerBox {
            width: ListView.view.width
            height: 100
            radius: 5
        }
    }

    Column {
        objectName: "cloudIssueListFailure"
        anchors.centerIn: parent
        width: parent.width - 48
        visible: adapter.kind === "Failed"
        spacing: 12
        Label {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: adapter.data.message ?? ""
            color: Theme.colors.GrayText
        }
        Button {
            objectName: "cloudIssueListRetry"
            x: (parent.width - width) / 2
            text: "Retry"
            onClicked: adapter.refresh()
        }
    }

    Item {
        anchors.fill: parent
        visible: adapter.kind === "Loaded"

        CloudIssueListToolbar {
            id: toolbar

            list: adapter
            width: parent.width
            onCreateTapped: createSheet.open()
            onFieldsTapped: fieldsSheet.open()
            onFiltersTapped: filtersSheet.open()
            onGroupTapped: groupSheet.open()
        }

        // The rows, their groups or the empty text; each can be pulled to refresh.
        ListView {
            id: body

            objectName: "cloudIssueListBody"
            anchors.top: toolbar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            clip: true
            visible: adapter.body === "rows" && !adapter.tablet
            // The rows only where they show (not by visibility: a page pushed over the tab
            // hides it, and the list would start again from its top on the way back).
            model: adapter.body === "rows" && !adapter.tablet ? adapter.rows : null
            spacing: 0
            reuseItems: true
            boundsBehavior: Flickable.DragOverBounds
            onDragEnded: if (atYBeginning && verticalOvershoot < -60) adapter.refresh()
            delegate: CloudIssueCard {
                required property int index
                required property var fields
                required property bool updating

                width: ListView.view.width
                list: adapter
                rows: adapter.rows
                row: index
                cardFields: fields
                busy: updating
            }
        }

        CloudIssueTable {
            objectName: "cloudIssueTable"
            anchors.fill: body
            visible: adapter.body === "rows" && adapter.tablet
            list: adapter
            // No rows are made for a table that does not show.
            rows: adapter.body === "rows" && adapter.tablet ? adapter.rows : null
        }

        ListView {
            objectName: "cloudIssueGroups"
            anchors.fill: body
            clip: true
            visible: adapter.body === "groups"
            model: adapter.groups
            boundsBehavior: Flickable.DragOverBounds
            onDragEnded: if (atYBeginning && verticalOvershoot < -60) adapter.refresh()
            delegate: Column {
                id: group

                required property var modelData
                required property int index
                property bool expanded: true

                width: ListView.view.width
                ItemDelegate {
                    objectName: "cloudIssueGroupTitle_" + group.index
                    width: parent.width
                    onClicked: group.expanded = !group.expanded
                    contentItem: Row {
                        spacing: 8
                        Label {
                            textFormat: Text.PlainText
                            text: group.modelData.title
                            font.pixelSize: 18
                            font.bold: true
                            color: Theme.colors.GrayText
                        }
                        GlyphIcon {
                            name: "chevronDown"
                            rotation: group.expanded ? 180 : 0
                            width: 18
                            height: 18
                            color: Theme.colors.GrayText
                        }
                    }
                }
                // Opens and closes from its top.
                CloudIssueTable {
                    visible: adapter.tablet && height > 0
                    width: parent.width
                    height: group.expanded && adapter.tablet ? fullHeight : 0
                    list: adapter
                    rows: group.modelData.rows
                    interactive: false

                    Behavior on height {
                        NumberAnimation {
                            duration: Theme.animated ? 300 : 0
                            easing.type: Easing.InOutQuad
                        }
                    }
                }
                Repeater {
                    model: group.expanded && !adapter.tablet ? group.modelData.rows : null
                    delegate: CloudIssueCard {
                        required property int index
                        required property var fields

                        width: group.width
                        list: adapter
                        rows: group.modelData.rows
                        row: index
                        cardFields: fields
                        inGroup: true
                    }
                }
            }
        }

        Flickable {
            objectName: "cloudIssueListEmpty"
            anchors.fill: body
            visible: adapter.body === "empty"
            contentHeight: height + 1
            boundsBehavior: Flickable.DragOverBounds
            onDragEnded: if (atYBeginning && verticalOvershoot < -60) adapter.refresh()
            Label {
                textFormat: Text.PlainText
                width: parent.width
                height: screen.height * 0.6
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                text: "There are no issues for the selected filters"
                color: Theme.colors.GrayText
            }
        }
    }

    CreateNewIssueSheet {
        id: createSheet

        list: adapter
    }
    CloudIssueListFieldsSheet {
        id: fieldsSheet

        list: adapter
        onClosed: adapter.fieldsSheetClosed()
    }
    CloudIssueListFiltersSheet {
        id: filtersSheet

        list: adapter
        onClosed: adapter.filtersSheetClosed()
    }
    CloudIssueListGroupBySheet {
        id: groupSheet

        list: adapter
        onClosed: adapter.groupSheetClosed()
    }
    CloudIssueEditSheet {
        id: editSheetView

        list: adapter
        onClosed: adapter.editSheetClosed()
    }
    CloudIssueDatePicker {
        list: adapter
    }
}
