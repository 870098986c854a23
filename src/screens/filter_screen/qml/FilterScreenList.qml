pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.AppUtil
import Trelliq.Localization
import Trelliq.FilterScreen

// The saved filters: the built-in queries, the favourites and the others, with
// a search over their names; a row opens its issues, a star toggles a
// favourite, a swipe edits or deletes a saved filter.
Page {
    id: screen

    readonly property var sections: filters.data.sections ?? []

    objectName: "filters"
    background: Rectangle {
        color: Theme.colors.Background
    }

    FilterScreenAdapter {
        id: filters
    }

    header: Item {
        width: screen.width
        height: 56

        // The title with the home sheet's chevron; a tap on either opens the sheet.
        MouseArea {
            objectName: "filtersTitleTap"
            x: 12
            width: Math.min(titleLine.implicitWidth, screen.width - 84)
            height: parent.height
            visible: !searchBar.open
            onClicked: filters.openHomeSheet()

            Row {
                id: titleLine

                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                Label {
                    textFormat: Text.PlainText
                    objectName: "filtersTitle"
                    width: Math.min(implicitWidth, screen.width - 84 - badge.width - titleLine.spacing)
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.text("filters", "Filters")
                    elide: Text.ElideRight
                    font.pixelSize: 18
                    font.bold: true
                    color: Theme.colors.GrayText
                }
                HomeSheetBadge {
                    id: badge

                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }

        AnimSearchBar {
            id: searchBar

            objectName: "filtersSearch"
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            openWidth: screen.width * 0.97
            helpText: "Search here..."
            debounce: true
            openAction: () => filters.searchOpened()
            changeAction: text => filters.searchChanged(text)
            closeAction: () => {
                searchBar.text = "";
                filters.searchClosed();
            }
            suffixAction: () => {
                searchBar.text = "";
                filters.searchClosed();
            }
        }
    }

    Column {
        objectName: "filtersLoading"
        visible: filters.kind === "FilterLoading"
        x: 16
        y: 10
        spacing: 10
        Repeater {
            model: 20
            Row {
                spacing: 12
                Rectangle {
                    width: 40
                    height: 40
                    radius: 20
                    color: Theme.colors.ShimmerBase
                }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: screen.width * 0.7
                    height: 14
                    radius: 4
                    color: Theme.colors.ShimmerHighlight
                }
            }
        }
        SequentialAnimation on opacity {
            running: Theme.animated && filters.kind === "FilterLoading"
            loops: Animation.Infinite
            NumberAnimation { to: 0.5; duration: 700 }
            NumberAnimation { to: 1; duration: 700 }
        }
    }

    NoResults {
        objectName: "filtersEmpty"
        anchors.fill: parent
        visible: filters.kind === "FilterEmpty"
        onDragEnded: if (verticalOvershoot < -60) filters.refresh(searchBar.text)
    }

    ListView {
        objectName: "filtersList"
        anchors.fill: parent
        visible: filters.kind === "FilterLoaded" || filters.kind === "AddRemoveFavorite"
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (verticalOvershoot < -60) filters.refresh(searchBar.text)
        model: screen.sections
        delegate: Column {
            id: section

            required property var modelData

            width: ListView.view.width
            Label {
                objectName: "filtersHeading_" + section.modelData.name
                x: 16
                height: 36
                verticalAlignment: Text.AlignBottom
                bottomPadding: 6
                width: parent.width - 32
                textFormat: Text.PlainText
                text: section.modelData.title
                elide: Text.ElideRight
                font.pixelSize: 14
                font.bold: true
                color: Theme.colors.GrayText
            }
            Repeater {
                model: section.modelData.rows
                FilterDesign {
                    required property var modelData
                    required property int index

                    width: section.width
                    row: modelData
                    objectName: "filterRow_" + section.modelData.name + "_" + index
                    onTapped: filters.tapRow(section.modelData.name, index)
                    onStarTapped: filters.tapStar(section.modelData.name, index)
                    onEditSwiped: filters.swipeToEdit(section.modelData.name, index)
                    onDeleteSwiped: filters.swipeToDelete(section.modelData.name, index)
                }
            }
        }
    }
}
