pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.AssetManagement

// One objects list: a type's objects narrowed by attribute chips, or an AQL query's; a row
// opens the object.
Page {
    id: screen

    property string workspaceId
    property string schema
    property string objectType
    property string aql
    property bool showBackButton: false
    property bool openedAsPage: false

    objectName: "objectsList"
    background: Rectangle {
        color: Theme.colors.Background
    }

    ObjectsListAdapter {
        id: objects

        workspaceId: screen.workspaceId
        schema: screen.schema
        objectType: screen.objectType
        aql: screen.aql
        showBackButton: screen.showBackButton
        openedAsPage: screen.openedAsPage
        onSearchCleared: bar.searchText = ""
        onSearchCollapsed: bar.searchOpen = false
    }

    header: AssetsTopBar {
        id: bar

        name: "objects"
        width: screen.width
        title: objects.title
        backShown: objects.showBack
        actionsShown: objects.showActions
        searchShown: objects.kind === "ObjectsListLoaded"
        suffixIcon: objects.suffixIcon
        onBackTapped: objects.back()
        onTitleTapped: objects.openHomeSheet()
        onCreateTapped: objects.create()
        onScanTapped: objects.scan()
        onSearchOpened: objects.searchOpened()
        onSearchChanged: text => objects.searchChanged(text)
        onSearchClosed: objects.searchClosed()
        onSuffixTapped: objects.suffixTapped()
    }

    // Shimmering chips and rows while the first page loads.
    Column {
        objectName: "objectsLoading"
        visible: objects.kind === "ObjectsListLoading"
        x: 10
        y: 10
        spacing: 12
        Row {
            spacing: 8
            Repeater {
                model: 4
                Rectangle {
                    width: 80
                    height: 32
                    radius: 16
                    color: Theme.colors.ShimmerBase
                }
            }
        }
        Repeater {
            model: 10
            Row {
                required property int index

                spacing: 10
                Rectangle {
                    width: 30
                    height: 30
                    color: Theme.colors.ShimmerHighlight
                }
                Rectangle {
                    width: screen.width * 0.7
                    height: 16
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.colors.ShimmerBase
                }
            }
        }
    }

    NoResults {
        objectName: "objectsError"
        anchors.fill: parent
        visible: objects.kind === "ObjectsListLoadingError"
        message: objects.data.message ?? ""
        onDragEnded: if (verticalOvershoot < -60) objects.refresh()
    }

    ListView {
        id: chips

        objectName: "objectsChips"
        x: 10
        width: screen.width - 10
        height: visible ? 60 : 0
        visible: objects.kind === "ObjectsListLoaded" && objects.data.showChips === true
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        model: objects.data.chips ?? []
        delegate: ObjectFilterChip {
            required property var modelData
            required property int index

            objectName: "objectsChip_" + index
            anchors.verticalCenter: parent?.verticalCenter
            label: modelData.label
            selected: modelData.selected
            onTapped: objects.tapChip(index)
        }
    }

    // Nothing to list: the texts and the create button, pulled to load again.
    Flickable {
        objectName: "objectsEmpty"
        anchors.fill: parent
        anchors.topMargin: list.anchors.topMargin
        visible: objects.kind === "ObjectsListLoaded" && objects.data.empty === true
        contentHeight: emptyColumn.height
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (verticalOvershoot < -60) objects.refresh()

        Column {
            id: emptyColumn

            width: screen.width
            topPadding: screen.height * 0.15
            spacing: 8
            Label {
                objectName: "objectsEmptyTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: Texts.text("noObjectsFound", "No Objects Found")
                font.pixelSize: 18
                font.bold: true
                color: Theme.colors.GrayText
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                text: Texts.text("objectsEmpty", "There are no objects to display")
                color: Theme.colors.LightGrayText
            }
            Button {
                objectName: "objectsEmptyCreate"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: objects.hasSchema
                flat: true
                text: Texts.text("createAnObject", "Create an object")
                onClicked: objects.create()
            }
        }
    }

    // No rows of its own: the global search section alone.
    Flickable {
        objectName: "objectsSectionOnly"
        anchors.fill: parent
        visible: objects.kind === "ObjectsListLoaded" && objects.data.sectionOnly === true
        contentHeight: sectionOnly.height
        boundsBehavior: Flickable.DragOverBounds

        OthersSection {
            id: sectionOnly

            width: screen.width
            view: objects.data.section ?? ({})
            onObjectTapped: index => objects.openSectionRow(true, index)
            onTypeTapped: index => objects.openSectionRow(false, index)
        }
    }

    ListView {
        id: list

        objectName: "objectsRows"
        anchors.fill: parent
        anchors.topMargin: chips.height + (chips.visible ? 10 : 0)
        visible: objects.kind === "ObjectsListLoaded" && objects.data.empty !== true && objects.data.sectionOnly !== true
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (verticalOvershoot < -60) objects.refresh()
        onContentYChanged: objects.scrolled(contentY - originY, contentHeight - height)
        model: objects.rows
        delegate: ObjectWidget {
            required property int index

            objectName: "objectRow_" + index
            width: list.width
            onTapped: objects.openObject(index)
        }
        footer: Column {
            width: list.width
            BusyIndicator {
                objectName: "objectsMore"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: objects.data.loadingMore === true
                running: visible
                width: 36
                height: visible ? 36 : 0
            }
            OthersSection {
                width: list.width
                visible: objects.data.section !== undefined
                view: objects.data.section ?? ({})
                onObjectTapped: index => objects.openSectionRow(true, index)
                onTypeTapped: index => objects.openSectionRow(false, index)
            }
        }
    }
}
