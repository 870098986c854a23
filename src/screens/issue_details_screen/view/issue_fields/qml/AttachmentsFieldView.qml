pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.IssueDetails
import Trelliq.Localization

// The issue's attachments: the title with Add, then the tiles (three columns on phones, a
// wrap on wide screens) with the "more" place past nine; with none, a box holding Add.
ColumnLayout {
    id: view

    required property var field
    required property IssueFieldActions actions
    readonly property var look: view.field.data
    readonly property bool wide: Math.min(view.Window.width, view.Window.height) > 600
    readonly property bool empty: view.look.count === 0

    objectName: "attachmentsField"
    spacing: 8

    FieldHeader {
        Layout.fillWidth: true
        title: view.field.name
        loading: view.field.loading === true
        actionText: view.empty ? "" : view.look.addText
        onActionTapped: view.actions.tap(view.field.id, "addAttachment", -1)
    }
    Rectangle {
        visible: view.empty
        Layout.fillWidth: true
        implicitHeight: 150
        radius: 20
        color: "transparent"
        border.color: Theme.colors.LightGrayText

        Button {
            objectName: "attachmentsAdd"
            anchors.centerIn: parent
            flat: true
            text: "\u229E " + view.look.addText
            palette.buttonText: Theme.colors.AccentColor
            onClicked: view.actions.tap(view.field.id, "addAttachment", -1)
        }
    }
    Flow {
        objectName: "attachmentsGrid"
        visible: !view.empty
        Layout.fillWidth: true
        Layout.preferredHeight: view.wide ? implicitHeight : view.look.gridHeight
        clip: !view.wide

        Repeater {
            model: view.look.tiles

            Item {
                id: place

                required property var modelData
                required property int index

                width: view.wide ? 140 : Math.min(190, view.width / 3)
                height: view.wide ? 140 : 135

                DetailsAttachment {
                    anchors.centerIn: parent
                    scale: view.wide ? 1 : Math.min(1, (Math.min(place.width, place.height) - 10) / 180)
                    attachment: place.modelData
                    wide: view.wide
                    rightToLeft: AppTexts.rightToLeft
                    onDeleteTapped: view.actions.tap(view.field.id, "deleteAttachment", place.index)
                }
            }
        }
        Item {
            visible: view.look.moreText !== ""
            width: view.wide ? 140 : Math.min(190, view.width / 3)
            height: 140

            Button {
                objectName: "attachmentsMore"
                anchors.fill: parent
                anchors.margins: 5
                flat: true
                background: Rectangle {
                    radius: 10
                    color: Theme.colors.UnselectedChip
                    border.width: 1
                    border.color: Theme.colors.BreachedSlaText
                }
                contentItem: Label {
                    text: view.look.moreText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: Theme.colors.AccentColor
                    font.pixelSize: 36
                }
                onClicked: view.actions.tap(view.field.id, "moreAttachments", -1)
            }
        }
    }
    Item {
        implicitHeight: 8
    }
}
