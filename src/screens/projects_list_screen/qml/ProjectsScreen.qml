pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.AppUtil
import Trelliq.Localization
import Trelliq.Navigation as Nav
import Trelliq.ProjectsListScreen

// The recent and the other projects of the active account's site, searched and
// filtered by type; a tapped one becomes the Home page.
Page {
    id: screen

    readonly property bool loading: projects.kind === "ProjectsLoading"

    objectName: "projects"
    background: Rectangle {
        color: Theme.colors.Background
    }

    ProjectsScreenAdapter {
        id: projects

        onSearchCleared: searchField.text = ""
    }

    header: Column {
        width: screen.width
        topPadding: 4
        bottomPadding: 6
        spacing: 4

        // The title with the home sheet's chevron; a tap on either opens the sheet.
        MouseArea {
            objectName: "projectsTitleTap"
            x: 12
            width: Math.min(titleLine.implicitWidth, screen.width - 24)
            height: 40
            onClicked: projects.openHomeSheet()

            Row {
                id: titleLine

                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                Label {
                    textFormat: Text.PlainText
                    objectName: "projectsTitle"
                    width: Math.min(implicitWidth, screen.width - 24 - badge.width - titleLine.spacing)
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.text("projects", "Projects")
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

        Row {
            x: 12
            width: screen.width - 24
            height: 40
            spacing: 8
            visible: !screen.loading

            Button {
                id: filterChip

                objectName: "projectsFilterChip"
                height: 40
                flat: true
                text: Texts.text("filterProjects", "Filter Projects")
                font.pixelSize: 14
                rightPadding: 34
                palette.buttonText: Theme.colors.PrimaryText
                GlyphIcon {
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    name: "chevronDown"
                    color: Theme.colors.PrimaryText
                }
                background: Rectangle {
                    radius: 20
                    color: "transparent"
                    border.color: Theme.colors.TableBorder
                }
                onClicked: projects.openFilterSheet()
            }

            TextField {
                id: searchField

                objectName: "projectsSearch"
                // At most 300 wide on a tablet or desktop, the row's rest on a phone.
                property bool sceneGeometry: true
                width: Nav.Navigator.isDesktopOrTablet ? Math.min(300, parent.width - filterChip.width - 8)
                                                   : parent.width - filterChip.width - 8
                height: 40
                placeholderText: Texts.text("search", "Search")
                placeholderTextColor: Theme.colors.GrayText
                color: Theme.colors.PrimaryText
                rightPadding: clear.visible ? clear.width + 4 : 8
                onTextChanged: projects.search(text)

                ToolButton {
                    id: clear

                    objectName: "projectsSearchClear"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 36
                    height: 36
                    visible: searchField.text !== ""
                    contentItem: GlyphIcon {
                        name: "close"
                        color: Theme.colors.GrayText
                    }
                    onClicked: searchField.text = ""
                }
            }
        }

        Row {
            objectName: "projectsChipsLoading"
            x: 12
            height: 40
            spacing: 8
            visible: screen.loading
            Repeater {
                model: 2
                Rectangle {
                    width: 150
                    height: 40
                    radius: 20
                    color: Theme.colors.ShimmerBase
                }
            }
        }
    }

    Column {
        objectName: "projectsLoading"
        visible: screen.loading
        x: 12
        y: 10
        width: screen.width - 24
        spacing: 10
        Repeater {
            model: 20
            Rectangle {
                required property int index

                // Every fifth line, from the first, stands for a heading.
                width: index % 5 === 0 ? parent.width * 0.4 : parent.width
                height: index % 5 === 0 ? 24 : 44
                radius: 8
                color: index % 5 === 0 ? Theme.colors.ShimmerHighlight : Theme.colors.ShimmerBase
            }
        }
        SequentialAnimation on opacity {
            running: Theme.animated && screen.loading
            loops: Animation.Infinite
            NumberAnimation { to: 0.5; duration: 700 }
            NumberAnimation { to: 1; duration: 700 }
        }
    }

    NoResults {
        objectName: "projectsEmpty"
        anchors.fill: parent
        visible: projects.kind === "ProjectsEmpty"
        onDragEnded: projects.pulled(verticalOvershoot)
    }

    ProjectsFailure {
        objectName: "projectsFailed"
        anchors.centerIn: parent
        width: parent.width - 40
        visible: projects.kind === "ProjectsFailed"
        message: projects.data.message ?? ""
        onRetry: projects.reload()
    }

    // The recent projects stay listed when only the others failed to load;
    // the reason and a retry sit under them.
    Column {
        anchors.fill: parent
        visible: projects.kind === "ProjectsLoaded"

        ListView {
            objectName: "projectsList"
            width: parent.width
            height: parent.height - othersFailed.height
            clip: true
            model: projects.rows
            boundsBehavior: Flickable.DragOverBounds
            onDragEnded: projects.pulled(verticalOvershoot)
            delegate: ProjectListDesign {
                width: ListView.view.width
                onTapped: (section, row) => projects.open(section, row)
            }
        }

        ProjectsFailure {
            id: othersFailed

            objectName: "projectsOthersFailed"
            width: parent.width
            topPadding: 16
            visible: (projects.data.projectsError ?? "") !== ""
            height: visible ? implicitHeight : 0
            message: projects.data.projectsError ?? ""
            onRetry: projects.reload()
        }
    }
}
