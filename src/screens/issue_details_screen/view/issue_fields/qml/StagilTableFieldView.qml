pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.IssueDetails

// A table-grid field: its title over a read-only table, at least 600 wide, that scrolls
// sideways; each cell drawn by its column's kind.
ColumnLayout {
    id: view

    required property var field
    required property IssueFieldActions actions
    readonly property var table: view.field.data
    readonly property real columnWidth: Math.max(140, 600 / Math.max(1, view.table.columns.length))

    spacing: 8

    FieldHeader {
        Layout.fillWidth: true
        title: view.table.title
    }
    Flickable {
        objectName: "stagilTable"
        Layout.fillWidth: true
        Layout.preferredHeight: grid.height
        contentWidth: grid.width
        contentHeight: grid.height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.horizontal: ScrollBar {
            policy: ScrollBar.AlwaysOn
        }

        Column {
            id: grid

            width: Math.max(600, view.columnWidth * view.table.columns.length)

            Row {
                height: 36
                Repeater {
                    model: view.table.columns

                    Label {
                        textFormat: Text.PlainText
                        required property var modelData

                        objectName: "stagilHeading"
                        width: view.columnWidth
                        height: 36
                        leftPadding: 8
                        verticalAlignment: Text.AlignVCenter
                        text: modelData.title
                        elide: Text.ElideRight
                        font.bold: true
                        font.pixelSize: 14
                        color: Theme.colors.ScreenTitle
                    }
                }
            }
            Repeater {
                model: view.table.rows

                Rectangle {
                    id: line

                    required property var modelData
                    required property int index

                    objectName: "stagilRow"
                    width: grid.width
                    height: Math.min(44, Math.max(32, cells.implicitHeight + 8))
                    color: line.index % 2 === 0 ? Theme.colors.TextFieldBackground : "transparent"

                    Row {
                        id: cells

                        anchors.verticalCenter: parent.verticalCenter
                        Repeater {
                            model: line.modelData

                            Item {
                                id: cell

                                required property var modelData

                                objectName: "stagilCell:" + cell.modelData.kind
                                width: view.columnWidth
                                implicitHeight: Math.max(content.implicitHeight, 24)
                                height: implicitHeight

                                Label {
                                    textFormat: Text.PlainText
                                    objectName: "stagilText"
                                    anchors.fill: parent
                                    anchors.leftMargin: 8
                                    anchors.rightMargin: 8
                                    visible: cell.modelData.text !== undefined
                                    verticalAlignment: Text.AlignVCenter
                                    horizontalAlignment: cell.modelData.kind === "number" ? Text.AlignRight : Text.AlignLeft
                                    text: cell.modelData.text ?? ""
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    font.pixelSize: 14
                                    color: Theme.colors.GrayText
                                    leftPadding: cell.modelData.kind === "issue" && cell.modelData.avatar !== "" ? 20 : 0

                                    NetworkImage {
                                        visible: cell.modelData.kind === "issue" && cell.modelData.avatar !== ""
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: 16
                                        height: 16
                                        url: visible ? cell.modelData.avatar : ""
                                    }
                                }
                                CheckBox {
                                    objectName: "stagilCheck"
                                    visible: cell.modelData.kind === "checkbox"
                                    anchors.verticalCenter: parent.verticalCenter
                                    checked: cell.modelData.checked === true
                                    enabled: false
                                }
                                Flow {
                                    id: content

                                    anchors.verticalCenter: parent.verticalCenter
                                    x: 8
                                    width: parent.width - 16
                                    spacing: 8
                                    visible: cell.modelData.kind === "multiselect" || cell.modelData.kind === "users"

                                    ValueChip {
                                        visible: (cell.modelData.chip ?? "") !== ""
                                        title: cell.modelData.chip ?? ""
                                    }
                                    Repeater {
                                        model: cell.modelData.users ?? []

                                        PersonChip {
                                            required property var modelData

                                            label: modelData.name
                                            avatar: modelData.avatar
                                        }
                                    }
                                    ValueChip {
                                        objectName: "stagilMore"
                                        visible: (cell.modelData.more ?? "") !== ""
                                        title: cell.modelData.more ?? ""
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
