pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.IssueDetails

// An Assets object field: the title and one chip per object, wrapped over the lines. A chip
// of a Cloud object reads its label first and shows a spinner meanwhile; a tap opens the object.
ColumnLayout {
    id: view

    required property var field
    required property IssueFieldActions actions

    spacing: 8

    FieldHeader {
        Layout.fillWidth: true
        title: view.field.name
        loading: view.field.loading === true
    }
    Flow {
        Layout.fillWidth: true
        spacing: 8

        Repeater {
            model: view.field.data.chips

            Button {
                id: chip

                required property var modelData

                objectName: "assetChip"
                flat: true
                padding: 0
                // The style's flat button pads by four less than its padding, so it would start left of its own edge.
                horizontalPadding: 0
                background: null
                contentItem: PersonChip {
                    objectName: "assetChipLabel"
                    label: loader.loading ? "" : loader.label
                    person: false

                    BusyIndicator {
                        anchors.centerIn: parent
                        width: 16
                        height: 16
                        visible: loader.loading
                        running: visible
                    }
                }
                onClicked: loader.open()

                AssetChipWithLoader {
                    id: loader

                    workspaceId: chip.modelData.workspaceId
                    objectId: chip.modelData.objectId
                    objectKey: chip.modelData.objectKey
                    fallbackLabel: chip.modelData.label
                    loads: chip.modelData.loads
                }
            }
        }
    }
    Item {
        implicitHeight: 8
    }
}
