import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization

// The top bar of the issue forms: a leading view, the title, the actions
// (the create button unless the form gives its own), the tab bar of a form
// with two or more tabs and a progress line while a request runs.
ToolBar {
    id: root

    // Empty: the create screen's title.
    property string title: ""
    property bool loading: false
    // Each entry has a `label`.
    property var tabs: []
    property alias currentIndex: tabBar.currentIndex
    property Component leading: null
    // Null: one "create" text button.
    property Component actions: null

    readonly property bool hasTabs: root.tabs !== null && root.tabs !== undefined && root.tabs.length >= 2

    signal createRequested()

    implicitHeight: root.hasTabs ? 100 : 60
    padding: 0
    background: Rectangle {
        color: Theme.colors.Background
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            Layout.leftMargin: 4
            Layout.rightMargin: 8
            spacing: 8

            Loader {
                objectName: "appBarLeading"
                sourceComponent: root.leading
                active: root.leading !== null
                visible: active
            }
            Label {
                textFormat: Text.PlainText
                objectName: "appBarTitle"
                text: root.title !== "" ? root.title : Texts.text("createScreenTitle", "Create Issue")
                font.pixelSize: 20
                font.weight: Font.Medium
                color: Theme.colors.ScreenTitle
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
                Layout.leftMargin: root.leading === null ? 12 : 0
            }
            Loader {
                objectName: "appBarActions"
                sourceComponent: root.actions
                active: root.actions !== null
                visible: active
            }
            ToolButton {
                objectName: "appBarCreate"
                visible: root.actions === null
                text: Texts.text("create", "Create")
                onClicked: root.createRequested()
            }
        }

        TabBar {
            id: tabBar
            objectName: "appBarTabs"
            visible: root.hasTabs
            Layout.fillWidth: true
            Layout.preferredHeight: root.hasTabs ? implicitHeight : 0
            background: null
            // The style's list without its own highlight: each tab draws its mark.
            contentItem: ListView {
                model: tabBar.contentModel
                currentIndex: tabBar.currentIndex
                spacing: tabBar.spacing
                orientation: ListView.Horizontal
                boundsBehavior: Flickable.StopAtBounds
                flickableDirection: Flickable.AutoFlickIfNeeded
                snapMode: ListView.SnapToItem
                highlightMoveDuration: 0
                highlightRangeMode: ListView.ApplyRange
                preferredHighlightBegin: 40
                preferredHighlightEnd: width - 40
            }

            Repeater {
                model: root.hasTabs ? root.tabs : []
                TabButton {
                    id: tab
                    required property var modelData
                    required property int index
                    objectName: "appBarTab_" + tab.index
                    width: implicitWidth
                    text: tab.modelData.label
                    font.pixelSize: 15
                    font.weight: Font.Normal
                    font.family: "MontSerratMedium"
                    // The style draws a checked tab's label in its accent and the others in its foreground,
                    // each as dark as it takes to read on the bar.
                    Material.accent: Theme.legibleOn(Theme.colors.SelectedTab, Theme.colors.Background)
                    Material.foreground: Theme.legibleOn(Theme.colors.UnselectedTab, Theme.colors.Background)

                    // The selected tab's mark: 2 thick in its colour, 12 in from either side.
                    Rectangle {
                        readonly property string sceneColorKey: "SelectedTab"
                        readonly property bool sceneGeometry: true

                        objectName: "appBarTabIndicator"
                        visible: tab.checked
                        x: 12
                        width: tab.width - 24
                        height: 2
                        anchors.bottom: parent.bottom
                        color: Theme.colors.SelectedTab
                    }
                }
            }
        }

        ProgressBar {
            objectName: "appBarProgress"
            visible: root.loading
            indeterminate: true
            Layout.fillWidth: true
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
