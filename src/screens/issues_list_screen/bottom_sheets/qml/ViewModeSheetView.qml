pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.IssuesListScreen

// The three card layouts side by side; a tap changes the list's cards at once
// and the sheet stays open until closed.
ListSheet {
    id: root

    required property IssueListScreenAdapter list

    objectName: "viewModeSheet"
    snaps: [0.5]
    dialogOnTablet: false

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12

        RowLayout {
            Layout.fillWidth: true
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: Texts.text("appearance", "Appearance")
                font.pixelSize: 18
                color: Theme.colors.GrayText
            }
            ToolButton {
                objectName: "viewModeClose"
                text: "\u2715"
                onClicked: root.close()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Repeater {
                model: [
                    {mode: "roomy", english: "Roomy", bars: 6},
                    {mode: "cozy", english: "Cozy", bars: 6},
                    {mode: "compact", english: "Compact", bars: 7}
                ]
                ColumnLayout {
                    id: column

                    required property var modelData

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Rectangle {
                        objectName: "viewModePreview_" + column.modelData.mode
                        Layout.fillWidth: true
                        Layout.preferredHeight: 200
                        radius: 8
                        color: Theme.colors.Background
                        Column {
                            anchors.fill: parent
                            anchors.margins: 8
                            spacing: 8
                            Repeater {
                                model: column.modelData.bars
                                Rectangle {
                                    required property int index

                                    width: parent.width - (index % 2 === 1 ? 30 : 8)
                                    height: column.modelData.mode === "roomy" && index < 2 ? 30 : 14
                                    radius: height / 2
                                    color: Theme.dark ? "#4D000000" : "#EEEEEE"
                                }
                            }
                        }
                        TapHandler {
                            onTapped: root.list.changeView(column.modelData.mode)
                        }
                    }
                    Label {
                        textFormat: Text.PlainText
                        Layout.alignment: Qt.AlignHCenter
                        text: Texts.text(column.modelData.mode, column.modelData.english)
                        color: Theme.colors.GrayText
                    }
                    RadioButton {
                        objectName: "viewMode_" + column.modelData.mode
                        Layout.alignment: Qt.AlignHCenter
                        // The mark follows the list, not the tap.
                        checkable: false
                        checked: (root.list.data.viewType ?? "roomy") === column.modelData.mode
                        onClicked: root.list.changeView(column.modelData.mode)
                    }
                }
            }
        }
    }
}
