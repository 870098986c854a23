pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.JiraProductDiscovery

// One insight: its author and day, its description's plain blocks and its sources (addresses,
// impact dots, labels). No address here opens anything.
ColumnLayout {
    id: row

    required property var insight
    required property JpdFieldContext fieldContext

    spacing: 10

    RowLayout {
        spacing: 10
        NetworkImage {
            Layout.preferredWidth: 32
            Layout.preferredHeight: 32
            round: true
            url: row.insight.avatar
        }
        JpdValueStyleText {
            objectName: "ideaInsightName"
            text: row.insight.name
        }
        Label {
            textFormat: Text.PlainText
            text: row.insight.date
            font.pixelSize: 10
            color: Theme.colors.LightGrayText
        }
    }
    JPDDescriptionFieldWidget {
        Layout.fillWidth: true
        context: row.fieldContext
        document: row.insight.description
    }
    Repeater {
        model: row.insight.sources

        Item {
            id: source

            required property var modelData

            Layout.fillWidth: true
            implicitHeight: address.visible ? address.implicitHeight : impact.visible ? impact.implicitHeight : labels.implicitHeight

            Label {
                id: address

                objectName: "ideaInsightUrl"
                width: parent.width
                visible: source.modelData.kind === "url"
                textFormat: Text.PlainText
                text: source.modelData.text ?? ""
                elide: Text.ElideRight
                color: Theme.colors.AccentColor
            }
            Row {
                id: impact

                objectName: "ideaInsightImpact"
                visible: source.modelData.kind === "impact"
                spacing: 5
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: "Impact"
                    color: Theme.colors.GrayText
                }
                Row {
                    height: 30
                    leftPadding: 5
                    Repeater {
                        model: 5

                        Item {
                            id: dot

                            required property int index
                            readonly property bool filled: dot.index < (source.modelData.filled ?? 0)

                            width: dot.filled ? 15 : 13.13
                            height: 30
                            Rectangle {
                                objectName: dot.filled ? "ideaImpactDot" : "ideaImpactMark"
                                anchors.verticalCenter: parent.verticalCenter
                                width: dot.filled ? 10 : 3.13
                                height: width
                                radius: width / 2
                                color: dot.filled ? Theme.colors.AccentColor : Theme.colors.LightGrayText
                            }
                        }
                    }
                }
            }
            Flow {
                id: labels

                objectName: "ideaInsightLabels"
                width: parent.width
                visible: source.modelData.kind === "labels"
                spacing: 5
                Label {
                    textFormat: Text.PlainText
                    text: "Labels"
                    color: Theme.colors.GrayText
                }
                Label {
                    visible: source.modelData.none ?? false
                    textFormat: Text.PlainText
                    text: "None"
                    color: Theme.colors.GrayText
                }
                Repeater {
                    model: source.modelData.labels ?? []

                    Rectangle {
                        id: chip

                        required property string modelData

                        width: chipText.implicitWidth + 12
                        height: chipText.implicitHeight + 6
                        radius: 4
                        color: "#E0E0E0"
                        JpdValueStyleText {
                            id: chipText

                            anchors.centerIn: parent
                            wrapMode: Text.NoWrap
                            text: chip.modelData
                            color: "#212121"
                        }
                    }
                }
            }
        }
    }
}
