pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.AppUtil
import Trelliq.ProjectModeViewScreen

// One project as a row of tabs under a bar with its name; each tab's body is a
// screen of another feature, kept alive while another tab is shown.
Page {
    id: screen

    property string projectId
    property string projectKey
    property string name
    property string projectTypeKey

    objectName: "project"
    background: Rectangle {
        color: Theme.colors.Background
    }

    ProjectScreenAdapter {
        id: project

        projectId: screen.projectId
        projectKey: screen.projectKey
        name: screen.name
        projectTypeKey: screen.projectTypeKey
    }

    readonly property bool loaded: project.kind === "ProjectLoaded"

    function showProjectBoardsBottomSheet(): void {
        boardsSheet.open();
    }

    ProjectBoards {
        id: boardsSheet

        project: project
    }

    // The header's collapse: 1 shows it, 0 hides it; the phone issue list runs it while it scrolls.
    QtObject {
        id: collapse

        objectName: "projectHeaderCollapse"
        property real value: 1

        function forward(): void {
            toShown.stop();
            toHidden.start();
        }
        function reverse(): void {
            toHidden.stop();
            toShown.start();
        }
    }
    NumberAnimation {
        id: toHidden

        target: collapse
        property: "value"
        to: 0
        duration: Theme.animated ? 100 : 0
    }
    NumberAnimation {
        id: toShown

        target: collapse
        property: "value"
        to: 1
        duration: Theme.animated ? 100 : 0
    }

    header: Rectangle {
        objectName: "projectHeader"
        implicitHeight: project.headerHeight * collapse.value
        clip: true
        color: Theme.colors.Background

        Item {
            id: bar

            width: parent.width
            height: 50

            ToolButton {
                id: back

                objectName: "projectBack"
                // Anchored, not placed: anchors follow a mirrored layout to the right edge.
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                contentItem: GlyphIcon {
                    name: "back"
                    color: Theme.colors.PrimaryText
                }
                onClicked: project.back()
            }
            MouseArea {
                objectName: "projectTitleTap"
                anchors.left: back.right
                anchors.leftMargin: 4
                width: Math.min(titleLine.implicitWidth, bar.width - back.width - 12)
                height: parent.height
                onClicked: project.openHomeSheet()

                Row {
                    id: titleLine

                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Label {
                        textFormat: Text.PlainText
                        objectName: "projectTitle"
                        width: Math.min(implicitWidth, bar.width - back.width - 24 - badge.width)
                        anchors.verticalCenter: parent.verticalCenter
                        text: screen.name
                        elide: Text.ElideRight
                        maximumLineCount: 1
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
        }
        Flickable {
            id: stripView

            objectName: "projectTabStrip"
            y: bar.height
            x: 14
            width: parent.width - 28
            height: 45
            visible: project.showsStrip && collapse.value === 1
            contentWidth: strip.width
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            // The strip starts at its leading edge: the right one when the layout is mirrored,
            // where a mirrored strip has its first tab.
            readonly property real leadingX: LayoutMirroring.enabled ? Math.max(0, contentWidth - width) : 0
            onLeadingXChanged: contentX = leadingX

            CustomTabBar {
                id: strip

                // Its tabs' natural widths, scrolled when the strip is narrower.
                width: Math.max(implicitWidth, stripView.width)
                anchors.verticalCenter: parent.verticalCenter
                tabs: project.tabs
                selectedIndex: project.currentIndex
                onTabSelected: (index) => {
                    if (project.tapTab(index))
                        screen.showProjectBoardsBottomSheet();
                }
                Connections {
                    target: project
                    function onTabsChanged() { strip.selectedIndex = project.currentIndex }
                }
            }
        }
    }

    BusyIndicator {
        objectName: "projectLoading"
        anchors.centerIn: parent
        visible: !screen.loaded
        running: visible
    }

    // The bodies side by side, only the current one shown. Not a StackLayout: in Qt 6.4 it
    // does not follow a body inserted before the others, and would show the wrong one.
    Item {
        objectName: "projectBodies"
        anchors.fill: parent
        visible: screen.loaded

        Repeater {
            model: project.bodies

            Item {
                id: body

                required property int index
                required property url source
                required property var properties
                required property bool collapsesHeader
                required property string identity

                objectName: "projectBody_" + identity
                anchors.fill: parent
                visible: index === project.currentIndex

                Loader {
                    id: view

                    anchors.fill: parent
                    Component.onCompleted: {
                        const given = Object.assign({}, body.properties);
                        if (body.collapsesHeader)
                            given.headerCollapse = collapse;
                        view.setSource(body.source, given);
                    }
                }
            }
        }
    }
}
