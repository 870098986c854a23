pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.JiraProductDiscovery

// The wide layout's table: the view's field names over rows of lane headings and ideas, cells
// made as they scroll into view. It scrolls both ways by flick, wheel and its scroll bars.
// Right to left the first column stands at the right: a table view lays its columns out left to
// right only, so it is turned around as a whole and each cell back again.
Item {
    id: wide

    required property JiraProductDiscoveryAdapter discovery
    required property JpdFieldContext fieldContext
    readonly property bool rightToLeft: LayoutMirroring.enabled

    function columnWidth(column: int): real {
        return column === 0 ? 304 : 150;
    }

    // The field names over the table's own columns, cut where its viewport ends.
    Item {
        x: table.x
        width: table.width
        height: header.height
        clip: true

        Row {
            id: header

            objectName: "jpdTableHeader"
            x: wide.rightToLeft ? parent.width + table.contentX - width : -table.contentX
            height: 40
            Repeater {
                model: wide.discovery.columns
                delegate: Rectangle {
                    id: column

                    required property var modelData
                    required property int index

                    objectName: "jpdColumn_" + column.index
                    width: wide.columnWidth(column.index)
                    height: header.height
                    color: Theme.colors.Background
                    border.color: Theme.colors.TableBorder
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        spacing: 10
                        JpdFieldIcon {
                            Layout.preferredWidth: 16
                            Layout.preferredHeight: 16
                            name: column.modelData.icon
                        }
                        Label {
                            Layout.maximumWidth: 115
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: column.modelData.name
                            elide: Text.ElideRight
                            // Cut with an ellipsis where the room ends.
                            readonly property bool mayElide: true
                            maximumLineCount: 1
                            font.family: JPDTheme.fontFamily
                            font.weight: Font.Medium
                            font.pixelSize: 16
                            color: Theme.colors.GrayText
                        }
                    }
                }
            }
        }

    }

    TableView {
        id: table

        objectName: "jpdTable"
        anchors.fill: parent
        anchors.topMargin: header.height
        anchors.leftMargin: 8
        anchors.rightMargin: 300
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: wide.discovery.table
        columnWidthProvider: column => wide.columnWidth(column)
        rowHeightProvider: () => 40
        ScrollBar.horizontal: ScrollBar {
            policy: ScrollBar.AsNeeded
        }
        ScrollBar.vertical: ScrollBar {}
        transform: Scale {
            xScale: wide.rightToLeft ? -1 : 1
            origin.x: table.width / 2
        }

        delegate: Rectangle {
            id: cell

            required property string kind
            required property jpdFieldView fieldView
            required property var heading
            required property int row
            required property int column

            objectName: "jpdCell_" + cell.row + "_" + cell.column
            color: cell.kind === "lane" ? JPDTheme.jpdGroupByContainerColor : "transparent"
            border.color: Theme.colors.TableBorder
            transform: Scale {
                xScale: wide.rightToLeft ? -1 : 1
                origin.x: cell.width / 2
            }

            // Under the field: a tap that the field does not take opens the idea.
            MouseArea {
                anchors.fill: parent
                enabled: cell.kind === "field"
                onClicked: wide.discovery.openIdea(cell.fieldView.ideaKey)
            }
            GroupByContainer {
                anchors.fill: parent
                visible: cell.kind === "heading"
                heading: cell.heading
                discovery: wide.discovery
                showArrow: true
            }
            JPDFieldViewHost {
                anchors.fill: parent
                anchors.leftMargin: 4
                visible: cell.kind === "field"
                fieldView: cell.fieldView
                context: wide.fieldContext
            }
        }
    }
}
