pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.CoreWidgets
import Trelliq.Components

// The components tab: the search over the cards and the add button; from 900
// wide the list with the chosen component's issues and their details beside it.
Item {
    id: screen

    required property var project
    property var board
    property bool isProjectTab: false

    objectName: "projectComponents"

    ComponentsScreenAdapter {
        id: components

        project: screen.project
        windowWidth: screen.Window.width
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.Background
    }

    Item {
        id: listPane

        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: components.wide ? 400 : parent.width

        RowLayout {
            id: header

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            anchors.topMargin: 12
            spacing: 8
            SearchPill {
                Layout.fillWidth: true
                showClear: components.searching
                onEdited: (query) => components.search(query)
                onCleared: components.clearSearch()
            }
            ComingSoonPill {
            }
        }

        ProgressBar {
            objectName: "componentsBusy"
            anchors.top: header.bottom
            anchors.topMargin: 8
            anchors.left: parent.left
            anchors.right: parent.right
            height: 2
            visible: components.busy
            indeterminate: true
        }

        ListView {
            id: list

            objectName: "componentsList"
            anchors.top: header.bottom
            anchors.topMargin: 16
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            visible: components.cards.length > 0
            clip: true
            spacing: 8
            // Room for the add button below the last card.
            bottomMargin: 88
            boundsBehavior: Flickable.DragOverBounds
            model: components.cards
            onDragEnded: if (verticalOvershoot < -60) components.refresh()
            delegate: ComponentCard {
                adapter: components
                width: ListView.view.width
            }
        }

        NoResults {
            objectName: "componentsEmpty"
            anchors.top: header.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            visible: components.cards.length === 0 && components.kind !== "ComponentsInitial"
                     && components.kind !== "ComponentsLoading"
            message: Texts.text("noComponents", "No Components")
            onDragEnded: if (verticalOvershoot < -60) components.refresh()
        }

        BusyIndicator {
            anchors.centerIn: parent
            visible: components.cards.length === 0 && (components.kind === "ComponentsInitial"
                                                      || components.kind === "ComponentsLoading")
            running: visible
        }

        Rectangle {
            visible: components.wide
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 1
            color: Theme.colors.TableBorder
        }
    }

    Item {
        objectName: "componentsPanes"
        visible: components.wide
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: listPane.right
        anchors.right: parent.right

        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            visible: components.selectedComponentId === ""
            text: Texts.text("selectAComponent", "Select a component")
            color: Theme.colors.LightGrayText
        }
        // Made again for each chosen component, so that its issue's details start empty.
        Repeater {
            model: components.wide && components.selectedComponentId !== "" ? [components.selectedComponentId] : []
            Loader {
                id: pane

                required property string modelData

                objectName: "componentsPane_" + modelData
                width: parent.width
                height: parent.height
                Component.onCompleted: pane.setSource(components.paneSource, components.paneProperties)
            }
        }
    }

    // On both layouts: at the list's corner, where a wide window has no other way to add one.
    Button {
        objectName: "componentsAddButton"
        anchors.right: listPane.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        text: "+  " + Texts.text("addComponent", "Add component")
        palette.button: Theme.colors.AccentColor
        palette.buttonText: Theme.readableOn(Theme.colors.AccentColor)
        onClicked: components.openCreate()
    }
}
