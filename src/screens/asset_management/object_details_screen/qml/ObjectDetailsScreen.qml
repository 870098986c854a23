pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.AppUtil
import Trelliq.Localization
import Trelliq.Navigation as Nav
import Trelliq.AssetManagement

// One Assets object on two tabs, Details and Activity, under its name with the edit action
// and, on the Activity tab, the activity filter.
Page {
    id: screen

    required property string workspaceId
    required property string object
    property string schema: "{}"

    objectName: "objectDetailsScreen"
    background: Rectangle {
        color: Theme.colors.Background
    }

    ObjectDetailsScreenAdapter {
        id: adapter

        objectName: "objectDetailsAdapter"
        workspaceId: screen.workspaceId
        object: screen.object
        schema: screen.schema
    }

    header: ToolBar {
        background: Rectangle {
            color: Theme.colors.Background
        }
        implicitHeight: bar.implicitHeight + tabs.implicitHeight

        RowLayout {
            id: bar

            width: parent.width

            ToolButton {
                objectName: "objectDetailsBack"
                text: "\u2190"
                onClicked: Nav.Navigator.pop()
            }
            Label {
                objectName: "objectDetailsTitle"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: adapter.title
                elide: Text.ElideRight
                font.pixelSize: 18
                color: Theme.colors.GrayText
            }
            ToolButton {
                objectName: "objectActivityFilter"
                visible: adapter.showFilterAction
                text: "\u2261"
                font.pixelSize: 22
                onClicked: adapter.filterTapped()

                Rectangle {
                    objectName: "objectActivityFilterBadge"
                    visible: adapter.hiddenActivityKinds > 0
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.margins: 4
                    width: 14
                    height: 14
                    radius: 7
                    color: Theme.colors.AccentColor

                    Label {
                        anchors.centerIn: parent
                        text: adapter.hiddenActivityKinds
                        font.pixelSize: 8
                        color: Theme.colors.Background
                    }
                }
            }
            ToolButton {
                objectName: "objectDetailsEdit"
                enabled: adapter.canEdit
                text: "\u270e"
                font.pixelSize: 20
                ToolTip.text: "Edit object"
                ToolTip.visible: hovered
                onClicked: adapter.edit()
            }
        }
        CustomTabBar {
            id: tabs

            anchors.top: bar.bottom
            width: parent.width
            height: 50
            controller: pages
            tabs: [{ "title": Texts.text("details", "Details") }, { "title": Texts.text("activity", "Activity") }]
            onTabSelected: index => pages.currentIndex = index
        }
    }

    SwipeView {
        id: pages

        objectName: "objectDetailsPages"
        anchors.fill: parent
        clip: true
        onCurrentIndexChanged: adapter.selectTab(pages.currentIndex)

        ObjectDetailsTab {
            adapter: adapter
        }
        ObjectActivityTab {
            workspaceId: screen.workspaceId
            object: screen.object
            screen: adapter
        }
    }
}
