pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.AssetManagement

// One schema's object types as a tree, with a search over them and the workspace; a row shows
// its type's objects.
Page {
    id: screen

    required property string workspaceId
    required property string schema

    objectName: "objectTypesList"
    background: Rectangle {
        color: Theme.colors.Background
    }

    ObjecttypesListAdapter {
        id: types

        workspaceId: screen.workspaceId
        schema: screen.schema
        onSearchCleared: bar.searchText = ""
    }

    header: AssetsTopBar {
        id: bar

        name: "types"
        width: screen.width
        title: types.title
        backShown: true
        actionsShown: types.showActions
        searchShown: types.kind === "ObjecttypesListLoaded"
        suffixIcon: types.suffixIconFor(searchText)
        onBackTapped: types.back()
        onTitleTapped: types.openHomeSheet()
        onCreateTapped: types.create()
        onScanTapped: types.scan()
        onSearchOpened: types.searchOpened()
        onSearchChanged: text => types.searchChanged(text)
        onSearchClosed: types.searchClosed()
        onSuffixTapped: types.suffixTapped(searchText)
    }

    BusyIndicator {
        objectName: "typesLoading"
        anchors.centerIn: parent
        visible: types.kind === "ObjecttypesListLoading"
        running: visible
    }

    NoResults {
        objectName: "typesMessage"
        anchors.fill: parent
        visible: types.kind === "ObjecttypesListLoadingError" || (types.kind === "ObjecttypesListLoaded" && types.data.empty === true)
        message: types.kind === "ObjecttypesListLoadingError" ? types.data.message ?? ""
                                                               : Texts.text("noObjectTypes", "No object types to display")
        onDragEnded: if (verticalOvershoot < -60) types.refresh()
    }

    // No rows of its own: the global search section alone.
    Flickable {
        objectName: "typesSectionOnly"
        anchors.fill: parent
        visible: types.kind === "ObjecttypesListLoaded" && types.data.sectionOnly === true
        contentHeight: sectionOnly.height
        boundsBehavior: Flickable.DragOverBounds

        OthersSection {
            id: sectionOnly

            width: screen.width
            view: types.data.section ?? ({})
            onObjectTapped: index => types.openSectionRow(true, index)
            onTypeTapped: index => types.openSectionRow(false, index)
        }
    }

    // Twice the screen's width, scrolled sideways to reach deep nodes; only the rows on screen
    // are built.
    Flickable {
        objectName: "typesSideways"
        anchors.fill: parent
        visible: types.kind === "ObjecttypesListLoaded" && types.data.empty !== true && types.data.sectionOnly !== true
        contentWidth: screen.width * 2
        // Read right to left, the tree starts at the area's right edge.
        contentX: AppTexts.rightToLeft ? contentWidth - width : 0
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ListView {
            id: tree

            objectName: "typesTree"
            width: screen.width * 2
            height: parent.height
            boundsBehavior: Flickable.DragOverBounds
            onDragEnded: if (verticalOvershoot < -60 && types.data.tree === true) types.refresh()
            model: types.rows
            ScrollBar.vertical: ScrollBar {}
            delegate: ObjecttypeWidget {
                required property var modelData
                required property int index

                width: tree.width
                row: modelData
                objectName: "typeRow_" + modelData.path
                onToggled: types.toggle(modelData.path)
                onTapped: types.openType(modelData.path)
            }
            footer: OthersSection {
                width: screen.width
                visible: types.data.section !== undefined
                view: types.data.section ?? ({})
                onObjectTapped: index => types.openSectionRow(true, index)
                onTypeTapped: index => types.openSectionRow(false, index)
            }
        }
    }
}
