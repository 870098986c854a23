pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.CustomerRequest

// The request types the issue may take: one row per type (icon, name, description); a tap
// closes the sheet with that type. A failed load says why.
Item {
    id: screen

    property var issueId
    property string serviceDeskId
    property string requestTypeId

    objectName: "customerRequestScreen"
    // Six tenths of a phone's height, where the sheet first stops.
    implicitWidth: 360
    implicitHeight: 480

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.Background
    }

    CustomerRequestScreenAdapter {
        id: adapter

        issueId: screen.issueId
        serviceDeskId: screen.serviceDeskId
    }

    Label {
        id: failure
        textFormat: Text.PlainText

        objectName: "customerRequestFailure"
        visible: adapter.kind === "CustomerRequestTypesFailed"
        anchors.centerIn: parent
        width: parent.width - 32
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: adapter.kind === "CustomerRequestTypesFailed" ? adapter.data.message : ""
        color: Theme.colors.GrayText
        font.pixelSize: 16
    }

    ListView {
        id: list

        objectName: "customerRequestTypes"
        anchors.fill: parent
        clip: true
        model: adapter.kind === "CustomerRequestTypesLoaded" ? adapter.data.types : []
        delegate: ItemDelegate {
            id: row

            required property var modelData
            required property int index

            objectName: "requestTypeRow"
            width: ListView.view.width
            onClicked: adapter.choose(row.index)
            contentItem: Row {
                spacing: 12

                NetworkImage {
                    width: 30
                    height: 30
                    url: row.modelData.icon
                    errorSvg: GlyphIcons.svg("info", Theme.colors.GrayText)
                }
                Column {
                    width: row.availableWidth - 42
                    spacing: 4

                    Label {
                        textFormat: Text.PlainText
                        objectName: "requestTypeName"
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: row.modelData.name
                        color: Theme.colors.AccentColor
                        font.pixelSize: 16
                    }
                    RenderedHtmlText {
                        visible: row.modelData.descriptionHtml !== ""
                        width: parent.width
                        html: row.modelData.descriptionHtml
                    }
                }
            }
        }
    }
}
