import QtQuick
import QtQuick.Controls
import Trelliq.AppUtil
import Trelliq.Theme

// A test-only page with the shared layout pieces, for the offscreen load
// check and the screenshots.
Rectangle {
    id: gallery

    required property DateActions actions

    color: Theme.themeData.scaffoldBackground

    Column {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 12

        CustomTabBar {
            width: parent.width
            controller: pages
            tabs: [{ title: "Details" }, { title: "Comments", badge: "5" }, { title: "Activity", badge: "" }]
        }
        SwipeView {
            id: pages
            width: parent.width
            height: 40
            clip: true
            Repeater {
                model: 3
                Label {
                    required property int index
                    text: "Page " + (index + 1)
                    color: Theme.colors.PrimaryText
                }
            }
        }

        SearchTextField {
            width: parent.width
            placeholderText: "Search issues"
        }

        CustomTwoPane {
            width: parent.width
            height: 160
            paneProportion: 0.4
            startPane: Rectangle {
                color: Theme.colors.Background
                Label { anchors.centerIn: parent; text: "Issue list"; color: Theme.colors.PrimaryText }
            }
            endPane: Rectangle {
                color: Theme.colors.TextFieldBackground
                Label { anchors.centerIn: parent; text: "Details"; color: Theme.colors.PrimaryText }
            }
        }

        CustomDraggable {
            width: 180
            height: 48
            dragData: "PROJ-1"
            child: Rectangle {
                radius: 6
                color: Theme.colors.UnselectedChip
                Label { anchors.centerIn: parent; text: "PROJ-1 Drag me"; color: Theme.colors.PrimaryText }
            }
            feedback: Rectangle { width: 180; height: 48; radius: 6; color: Theme.colors.SelectedChip }
        }

        DateActionSheet {
            width: parent.width
            actions: gallery.actions
            date: new Date(2024, 2, 5, 14, 30)
            eventTitle: "Fix login"
            heading: "Add event to calendar"
            createEventLabel: "Create event"
            copyLabel: "Copy"
        }
    }
}
