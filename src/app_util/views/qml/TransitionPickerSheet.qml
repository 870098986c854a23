pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme

// The quick transition's picker: placeholders while the transitions load,
// then one row per transition (name, chevron, target status), or a message
// when they could not be loaded. The picker closes itself.
Item {
    id: sheet

    required property var picker

    objectName: "transitionPicker"
    implicitWidth: 360
    implicitHeight: sheet.picker.kind === "loaded" ? rows.implicitHeight + 20 : 100

    Column {
        objectName: "transitionPickerLoading"
        visible: sheet.picker.kind === "loading"
        width: parent.width
        spacing: 10
        Repeater {
            model: 2
            RowLayout {
                width: sheet.width
                Rectangle {
                    Layout.preferredWidth: sheet.width * 0.3
                    Layout.preferredHeight: 20
                    color: Theme.colors.ShimmerBg
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.preferredWidth: sheet.width * 0.34
                    horizontalAlignment: Text.AlignHCenter
                    text: "\u203A"
                    color: Theme.colors.ActionsGray
                }
                Rectangle {
                    Layout.preferredWidth: sheet.width * 0.3
                    Layout.preferredHeight: 20
                    color: Theme.colors.ShimmerBase
                }
            }
        }
    }

    Label {
        textFormat: Text.PlainText
        objectName: "transitionPickerError"
        visible: sheet.picker.kind === "failed"
        anchors.centerIn: parent
        text: sheet.picker.message
        color: Theme.colors.GrayText
    }

    Column {
        id: rows

        visible: sheet.picker.kind === "loaded"
        width: parent.width
        Repeater {
            model: sheet.picker.rows
            ItemDelegate {
                id: row

                required property var modelData
                required property int index

                objectName: "transition_" + index
                width: rows.width
                onClicked: sheet.picker.choose(row.index)
                contentItem: RowLayout {
                    Label {
                        textFormat: Text.PlainText
                        Layout.preferredWidth: row.width * 0.4
                        leftPadding: 20
                        text: row.modelData.name
                        elide: Text.ElideRight
                        font.pixelSize: 14
                        color: Theme.colors.GrayText
                        horizontalAlignment: Qt.locale().textDirection === Qt.RightToLeft ? Text.AlignRight : Text.AlignLeft
                    }
                    Label {
                        textFormat: Text.PlainText
                        Layout.preferredWidth: row.width * 0.2
                        text: "\u203A"
                        color: Theme.colors.ActionsGray
                    }
                    Item {
                        Layout.preferredWidth: row.width * 0.4
                        implicitHeight: 24
                        Label {
                            textFormat: Text.PlainText
                            width: Math.min(implicitWidth, row.width * 0.38)
                            leftPadding: 6
                            rightPadding: 6
                            topPadding: 3
                            bottomPadding: 3
                            text: row.modelData.status
                            elide: Text.ElideRight
                            font.pixelSize: 14
                            font.weight: Font.Medium
                            color: Theme.colors[row.modelData.foreground]
                            background: Rectangle {
                                radius: 4
                                color: Theme.colors[row.modelData.background]
                            }
                        }
                    }
                }
            }
        }
    }
}
