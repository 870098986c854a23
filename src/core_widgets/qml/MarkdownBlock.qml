import QtQuick
import Trelliq.CoreWidgets

// Qt 6.4 cannot build bound components through a Loader, so the components here reach
// the outer items by id unbound.
// qmllint disable unqualified

// One view of the Markdown renderer: a flow of text and pictures, a gap, a column, a list
// item, a table or a decorated box; the views inside load lazily, one level at a time.
Loader {
    id: block

    property var view: ({})
    // The Markdown item whose tapLink() takes the taps; untyped, since that item is built from these.
    property var host

    function colourOf(value, fallback) {
        return value === undefined || value === null ? fallback : value;
    }

    sourceComponent: {
        switch (view.kind) {
        case "flow": return flowView;
        case "gap": return gapView;
        case "column": return columnView;
        case "listItem": return listItemView;
        case "table": return tableView;
        case "box": return boxView;
        default: return emptyView;
        }
    }

    Component {
        id: emptyView
        Item { width: block.width }
    }

    Component {
        id: gapView
        Item { width: block.width; height: block.view.height }
    }

    Component {
        id: flowView
        MarkdownFlow {
            width: block.width
            items: block.view.items
            host: block.host
            leftPadding: block.view.padding.left
            topPadding: block.view.padding.top
            rightPadding: block.view.padding.right
            bottomPadding: block.view.padding.bottom
        }
    }

    Component {
        id: columnView
        Column {
            width: block.width
            Repeater {
                model: block.view.children
                delegate: Loader {
                    required property var modelData
                    width: block.width
                    Component.onCompleted: setSource(Qt.resolvedUrl("MarkdownBlock.qml"),
                                                     { view: modelData, host: block.host, width: block.width })
                }
            }
        }
    }

    Component {
        id: listItemView
        Row {
            width: block.width
            Text {
                width: block.view.width
                text: "<span style=\"" + block.view.markerCss + "\">"
                      + (block.view.checkbox === undefined ? block.view.marker : (block.view.checkbox ? "\u2611" : "\u2610"))
                      + "</span>"
                textFormat: Text.RichText
                horizontalAlignment: block.view.marker.endsWith(".") ? Text.AlignRight : Text.AlignHCenter
                rightPadding: 4
            }
            Column {
                width: block.width - block.view.width
                Repeater {
                    model: block.view.children
                    delegate: Loader {
                        required property var modelData
                        Component.onCompleted: setSource(Qt.resolvedUrl("MarkdownBlock.qml"),
                                                         { view: modelData, host: block.host,
                                                           width: block.width - block.view.width })
                    }
                }
            }
        }
    }

    Component {
        id: tableView
        Column {
            id: table
            readonly property int columns: {
                let most = 0;
                for (const row of block.view.rows)
                    most = Math.max(most, row.cells.length);
                return Math.max(1, most);
            }
            readonly property real line: block.view.border ? block.view.border.width : 0
            readonly property color lineColour: block.view.border ? block.colourOf(block.view.border.color, "transparent")
                                                                  : "transparent"
            width: block.width
            spacing: -line
            Repeater {
                model: block.view.rows
                delegate: Row {
                    id: tableRow
                    required property var modelData
                    property real cellHeight: 0
                    spacing: -table.line
                    Repeater {
                        id: cells
                        model: tableRow.modelData.cells
                        delegate: Rectangle {
                            required property var modelData
                            width: (table.width + (table.columns - 1) * table.line) / table.columns
                            height: Math.max(tableRow.cellHeight, flow.implicitHeight)
                            color: tableRow.modelData.decoration ? block.colourOf(tableRow.modelData.decoration.color, "transparent")
                                                                 : "transparent"
                            border.width: table.line
                            border.color: table.lineColour
                            onHeightChanged: tableRow.cellHeight = Math.max(tableRow.cellHeight, flow.implicitHeight)
                            MarkdownFlow {
                                id: flow
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width
                                items: parent.modelData.items
                                host: block.host
                                leftPadding: block.view.cellPadding.left
                                topPadding: block.view.cellPadding.top
                                rightPadding: block.view.cellPadding.right
                                bottomPadding: block.view.cellPadding.bottom
                                cellCss: block.view.cellCss
                                onImplicitHeightChanged: tableRow.cellHeight = Math.max(tableRow.cellHeight, implicitHeight)
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: boxView
        Rectangle {
            readonly property var decoration: block.view.decoration || ({})
            width: block.width
            implicitHeight: Math.max(content.implicitHeight + block.view.padding.top + block.view.padding.bottom,
                                     decoration.top ? decoration.top.width : 0)
            color: block.colourOf(decoration.color, "transparent")
            radius: decoration.radius || 0
            Rectangle {
                visible: (parent.decoration.left ? parent.decoration.left.width : 0) > 0
                width: parent.decoration.left ? parent.decoration.left.width : 0
                height: parent.height
                color: parent.decoration.left ? block.colourOf(parent.decoration.left.color, "transparent") : "transparent"
            }
            Rectangle {
                visible: (parent.decoration.top ? parent.decoration.top.width : 0) > 0
                width: parent.width
                height: parent.decoration.top ? parent.decoration.top.width : 0
                color: parent.decoration.top ? block.colourOf(parent.decoration.top.color, "transparent") : "transparent"
            }
            Column {
                id: content
                x: block.view.padding.left
                y: block.view.padding.top
                width: parent.width - block.view.padding.left - block.view.padding.right
                Repeater {
                    model: block.view.children
                    delegate: Loader {
                        required property var modelData
                        Component.onCompleted: setSource(Qt.resolvedUrl("MarkdownBlock.qml"),
                                                         { view: modelData, host: block.host, width: content.width })
                    }
                }
            }
        }
    }
}
