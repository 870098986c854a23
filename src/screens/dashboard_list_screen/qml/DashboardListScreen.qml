pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.AppUtil
import Trelliq.Localization
import Trelliq.DashboardListScreen

// The site's dashboards: the favourites and all others, with a search over
// their names; a star toggles a favourite, a row shows its dashboard.
Page {
    id: screen

    readonly property var sections: dashboards.data.sections ?? []

    objectName: "dashboards"
    background: Rectangle {
        color: Theme.colors.Background
    }

    DashboardListAdapter {
        id: dashboards

        onSearchCleared: searchBar.text = ""
    }

    header: Item {
        width: screen.width
        height: 56

        // The title with the home sheet's chevron; a tap on either opens the sheet.
        MouseArea {
            objectName: "dashboardsTitleTap"
            x: 12
            width: Math.min(titleLine.implicitWidth, screen.width - 84)
            height: parent.height
            visible: !searchBar.open
            onClicked: dashboards.openHomeSheet()

            Row {
                id: titleLine

                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                Label {
                    textFormat: Text.PlainText
                    objectName: "dashboardsTitle"
                    width: Math.min(implicitWidth, screen.width - 84 - badge.width - titleLine.spacing)
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.text("dashboards", "Dashboards")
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

            objectName: "dashboardsSearch"
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            openWidth: screen.width * 0.97
            helpText: "Search here..."
            debounce: true
            openAction: () => dashboards.searchOpened()
            changeAction: text => dashboards.searchChanged(text)
            closeAction: () => {
                searchBar.text = "";
                dashboards.searchClosed();
            }
            suffixAction: () => {
                searchBar.text = "";
                dashboards.searchClosed();
            }
        }
    }

    // The placeholder page: each heading over seven shimmering bars.
    Column {
        objectName: "dashboardsLoading"
        visible: dashboards.kind === "DashboardListLoading"
        x: 16
        y: 10
        width: screen.width - 32
        spacing: 12
        Repeater {
            model: [Texts.text("favorites", "Favorites"), Texts.text("allDashboards", "All Dashboards")]
            Column {
                id: block

                required property string modelData

                width: parent.width
                spacing: 12
                Label {
                    textFormat: Text.PlainText
                    text: block.modelData
                    font.bold: true
                    color: Theme.legibleOn(Theme.colors.DashboardTitle, Theme.colors.Background)
                }
                Repeater {
                    model: 7
                    Rectangle {
                        required property int index

                        width: block.width * (0.45 + (index % 4) * 0.15)
                        height: 16
                        radius: 4
                        color: index % 2 ? Theme.colors.ShimmerBase : Theme.colors.ShimmerHighlight
                    }
                }
            }
        }
        SequentialAnimation on opacity {
            running: Theme.animated && dashboards.kind === "DashboardListLoading"
            loops: Animation.Infinite
            NumberAnimation { to: 0.5; duration: 700 }
            NumberAnimation { to: 1; duration: 700 }
        }
    }

    NoResults {
        objectName: "dashboardsEmpty"
        anchors.fill: parent
        visible: dashboards.kind === "DashboardListEmpty"
        message: dashboards.data.text ?? ""
        onDragEnded: if (verticalOvershoot < -60) dashboards.refresh()
    }

    ListView {
        objectName: "dashboardsList"
        anchors.fill: parent
        visible: dashboards.kind === "DashboardListLoaded" || dashboards.kind === "AddRemoveFavorite"
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (verticalOvershoot < -60) dashboards.refresh()
        model: screen.sections
        delegate: Column {
            id: section

            required property var modelData

            width: ListView.view.width
            Label {
                objectName: "dashboardsHeading_" + section.modelData.name
                x: 16
                height: 36
                verticalAlignment: Text.AlignBottom
                horizontalAlignment: dashboards.data.alignRight ? Text.AlignRight : Text.AlignLeft
                bottomPadding: 6
                width: parent.width - 32
                textFormat: Text.PlainText
                text: section.modelData.title
                elide: Text.ElideRight
                font.pixelSize: 14
                font.bold: true
                color: Theme.legibleOn(Theme.colors.DashboardTitle, Theme.colors.Background)
            }
            Repeater {
                model: section.modelData.rows
                DashboardListDesign {
                    required property var modelData
                    required property int index

                    width: section.width
                    row: modelData
                    objectName: "dashboardRow_" + section.modelData.name + "_" + index
                    onClicked: dashboards.open(section.modelData.name, index)
                    onStarTapped: dashboards.tapStar(section.modelData.name, index)
                }
            }
        }
    }
}
