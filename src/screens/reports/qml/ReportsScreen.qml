pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Reports

// The reports of the project's board: placeholder rows while they load, then a tile per report.
Item {
    id: screen

    required property var project
    property var board: ({})
    property bool isProjectTab: false

    objectName: "projectReports"

    ReportsScreenAdapter {
        id: reports

        project: screen.project
        board: screen.board ?? {}
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.colors.Background
    }

    Column {
        objectName: "reportsLoading"
        visible: reports.kind === "ReportsInitial"
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16
        Repeater {
            model: 10
            Row {
                spacing: 12
                Rectangle {
                    width: 48
                    height: 48
                    radius: 6
                    color: Theme.colors.ShimmerBase
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    Rectangle {
                        width: 160
                        height: 12
                        color: Theme.colors.ShimmerBg
                    }
                    Rectangle {
                        width: 220
                        height: 10
                        color: Theme.colors.ShimmerBg
                    }
                }
            }
        }
    }

    ListView {
        objectName: "reportsList"
        anchors.fill: parent
        anchors.margins: 8
        visible: reports.kind === "ReportsLoaded"
        clip: true
        model: reports.data.reports ?? []
        delegate: ItemDelegate {
            id: tile

            required property var modelData
            required property int index
            readonly property color textColor: tile.modelData.faded ? Theme.colors.LightGrayText : Theme.colors.GrayText

            objectName: "reportTile_" + index
            width: ListView.view.width
            onClicked: reports.tapReport(tile.index)
            contentItem: tileContent
            RowLayout {
                id: tileContent

                spacing: 12
                Rectangle {
                    implicitWidth: 48
                    implicitHeight: 48
                    radius: 6
                    color: "white"
                    NetworkImage {
                        anchors.fill: parent
                        anchors.margins: 4
                        url: tile.modelData.image
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    RowLayout {
                        Layout.fillWidth: true
                        Text {
                            textFormat: Text.PlainText
                            objectName: "reportName_" + tile.index
                            Layout.fillWidth: true
                            text: tile.modelData.name
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font.weight: Font.Bold
                            color: tile.textColor
                        }
                        Rectangle {
                            objectName: "reportReason_" + tile.index
                            visible: tile.modelData.inapplicable
                            implicitWidth: reason.implicitWidth + 10
                            implicitHeight: reason.implicitHeight + 4
                            radius: 4
                            color: "white"
                            border.color: Theme.colors.TableBorder
                            Text {
                                id: reason

                                textFormat: Text.PlainText
                                anchors.centerIn: parent
                                text: tile.modelData.reason
                                font.pixelSize: 11
                                font.weight: Font.Bold
                                color: "black"
                            }
                        }
                    }
                    Text {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: tile.modelData.description
                        wrapMode: Text.WordWrap
                        color: tile.textColor
                    }
                }
            }
        }
    }
}
