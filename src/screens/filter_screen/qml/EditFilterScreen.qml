pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.Navigation as Nav
import Trelliq.FilterScreen

// A saved filter's name, description and JQL; "Edit" hands them back to the
// saved filters screen, which sends the change.
Page {
    id: screen

    required property string filterId

    objectName: "editFilter"
    background: Rectangle {
        color: Theme.colors.Background
    }

    EditFilterController {
        id: editor

        filterId: screen.filterId
    }

    header: ToolBar {
        // Its buttons are anchored, so they give the bar no height of their own.
        contentHeight: Math.max(backButton.implicitHeight, saveButton.implicitHeight)
        background: Rectangle {
            color: Theme.colors.Background
        }
        ToolButton {
            id: backButton

            objectName: "editFilterBack"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            contentItem: GlyphIcon {
                name: "back"
                color: Theme.colors.PrimaryText
            }
            onClicked: Nav.Navigator.pop()
        }
        Label {
            textFormat: Text.PlainText
            objectName: "editFilterTitle"
            anchors.left: parent.left
            anchors.leftMargin: 52
            anchors.right: saveButton.left
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.text("editCurrentFilter", "Edit Current Filter")
            elide: Text.ElideRight
            font.pixelSize: 18
            font.bold: true
            color: Theme.colors.PrimaryText
        }
        ToolButton {
            id: saveButton

            objectName: "editFilterSave"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.text("edit", "Edit")
            contentItem: Label {
                textFormat: Text.PlainText
                text: saveButton.text
                font.pixelSize: 16
                font.bold: true
                color: Theme.legibleOn(Theme.colors.AccentColor, Theme.colors.Background)
                verticalAlignment: Text.AlignVCenter
            }
            onClicked: editor.save()
        }
    }

    BusyIndicator {
        objectName: "editFilterLoading"
        anchors.centerIn: parent
        visible: editor.loading
        running: visible
    }

    ListView {
        objectName: "editFilterFields"
        anchors.fill: parent
        anchors.margins: 16
        visible: !editor.loading
        boundsBehavior: Flickable.DragOverBounds
        spacing: 10
        onDragEnded: if (verticalOvershoot < -60) editor.refresh()
        model: editor.fields
        delegate: Column {
            id: field

            required property var modelData

            width: ListView.view.width
            spacing: 4
            Label {
                textFormat: Text.PlainText
                text: field.modelData.label
                font.pixelSize: 14
                color: Theme.colors.PrimaryText
            }
            TextField {
                objectName: field.modelData.fieldId
                width: parent.width
                text: field.modelData.text
                color: Theme.colors.PrimaryText
                onTextEdited: editor.setValue(field.modelData.fieldId, text)
            }
        }
    }
}
