pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Trelliq.Theme
import Trelliq.JiraProductDiscovery

// The phone layout's one list of lane headings and idea cards, rows built as they scroll into
// view, with the counter of the lowest item in view.
Item {
    id: phone

    required property JiraProductDiscoveryAdapter discovery
    required property JpdFieldContext fieldContext

    ListView {
        id: list

        objectName: "jpdCards"
        anchors.fill: parent
        clip: true
        spacing: 6
        model: phone.discovery.rows
        onContentYChanged: list.report()
        onCountChanged: list.report()
        onHeightChanged: list.report()

        function report(): void {
            phone.discovery.reportLowestVisibleRow(list.indexAt(10, list.contentY + list.height - 1));
        }

        delegate: Item {
            id: row

            required property var modelData
            required property int index
            readonly property bool isLane: row.modelData.kind === "lane"

            objectName: (row.isLane ? "jpdLane_" : "jpdCard_") + row.index
            width: ListView.view.width
            implicitHeight: row.isLane ? lane.implicitHeight : card.implicitHeight

            GroupByContainer {
                id: lane

                anchors.left: parent.left
                anchors.right: parent.right
                visible: row.isLane
                heading: row.isLane ? row.modelData : ({})
                discovery: phone.discovery
            }
            JiraProductDiscoveryCard {
                id: card

                anchors.left: parent.left
                anchors.right: parent.right
                visible: !row.isLane
                row: row.isLane ? ({}) : row.modelData
                fieldContext: phone.fieldContext
                discovery: phone.discovery
            }
        }
    }

    Rectangle {
        objectName: "jpdCounter"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        width: Math.max(60, counterText.implicitWidth + 16)
        height: 22
        radius: 10
        color: Theme.colors.IssueListCounter
        Label {
            id: counterText

            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: phone.discovery.counterText
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: Theme.colors.IssueListCounterText
        }
    }
}
