pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.Navigation
import Trelliq.IssueDetails
import Trelliq.InsightDetails

// An Assets object an issue's field refers to: its key as the title, then one row per
// attribute in the field view of its type. A failed read says so and can be pulled again.
Page {
    id: screen

    required property string objectId
    required property string workspaceId
    required property string assetId

    objectName: "insightDetailsScreen"
    background: Rectangle {
        color: Theme.colors.Background
    }

    InisghtDetailsScreenAdapter {
        id: adapter

        objectName: "insightDetailsAdapter"
        objectId: screen.objectId
        workspaceId: screen.workspaceId
        assetId: screen.assetId
    }

    header: ToolBar {
        background: Rectangle {
            color: Theme.colors.Background
        }
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "insightDetailsBack"
                text: "\u2190"
                onClicked: Navigator.pop()
            }
            Label {
                objectName: "insightDetailsTitle"
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: screen.objectId
                elide: Text.ElideRight
                font.pixelSize: 18
                color: Theme.colors.GrayText
            }
            ToolButton {
                objectName: "insightDetailsOpenObject"
                visible: adapter.kind === "InsightDetailsScreenLoaded"
                text: Texts.text("openInAssets", "Open in Assets")
                onClicked: adapter.openObject()
            }
        }
    }

    Item {
        id: body

        anchors.fill: parent
        anchors.margins: 8

        InsightDetailsShimmer {
            anchors.fill: parent
            visible: adapter.kind === "InsightDetailsScreenLoading"
        }

        ListView {
            objectName: "insightDetailsRows"
            anchors.fill: parent
            visible: adapter.kind === "InsightDetailsScreenLoaded"
            clip: true
            model: adapter.data.rows ?? []
            // An attribute that shows nothing keeps its place with no height.
            delegate: Item {
                id: row

                required property var modelData
                required property int index

                objectName: "insightRow_" + row.index
                width: ListView.view.width
                height: row.modelData.empty ? 0 : field.implicitHeight
                visible: !row.modelData.empty

                FieldRow {
                    id: field

                    width: row.width
                    field: row.modelData
                    actions: null
                }
            }
        }

        NoResults {
            objectName: "insightDetailsError"
            anchors.fill: parent
            visible: adapter.kind === "InsightDetailsScreenError"
            message: Texts.text("noAccessToDetails", "You have no access to the details of this object")
            onDragEnded: adapter.pulled(verticalOvershoot)
        }
    }
}
