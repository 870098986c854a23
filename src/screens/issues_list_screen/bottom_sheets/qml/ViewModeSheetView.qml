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
    dialogOnTablet: false
    fixedHeight: 380
    background: Rectangle {
        objectName: "viewModeSheetFrame"
        property bool sceneGeometry: true
        radius: 30
        color: Theme.colors.TextFieldBackground
    }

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
                    {mode: "roomy", english: "Roomy"},
                    {mode: "cozy", english: "Cozy"},
                    {mode: "compact", english: "Compact"}
                ]
                ColumnLayout {
                    id: column

                    required property var modelData

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    DensityPreview {
                        objectName: "viewModePreview_" + column.modelData.mode
                        Layout.fillWidth: true
                        Layout.preferredHeight: 200
                        mode: column.modelData.mode
                        // A mouse area takes the press: a tap handler only watches it, and
                        // the card under the sheet would open too.
                        MouseArea {
                            anchors.fill: parent
                            onClicked: root.list.changeView(column.modelData.mode)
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
