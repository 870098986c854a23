pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets

// One notification: who did what on which issue, the message, the issue's
// summary and status, how long ago, and a chevron when it opens an issue.
ItemDelegate {
    id: row

    required property var modelData
    /// The widest the issue's summary may be drawn.
    property real summaryMaxWidth: Infinity

    padding: 12
    background: Rectangle {
        color: row.modelData.selected ? Theme.colors.SelectedIssueTablet : Theme.colors.TextFieldBackground
        radius: 8
    }

    contentItem: RowLayout {
        spacing: 12

        Item {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 36
            implicitHeight: 36

            // The app's own mark while the picture loads, fails or is absent;
            // the round picture covers it once it has come.
            Rectangle {
                anchors.fill: parent
                radius: 18
                color: Theme.colors.GrayText
                PelmoraIcon {
                    anchors.centerIn: parent
                    width: 22
                    height: 22
                    name: "projectsSVG"
                }
            }
            NetworkImageItem {
                objectName: "notificationAvatar"
                anchors.fill: parent
                round: true
                url: row.modelData.avatar ?? ""
                visible: status === NetworkImageItem.Ready
            }
        }
        // A column, not a layout: its wrapped texts take their height from the width they are
        // given, and a layout misses such a change while it arranges (a tapped row's message
        // was drawn over the lines under it).
        Column {
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            spacing: 4

            Label {
                objectName: "notificationHeading"
                width: parent.width
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                textFormat: Text.StyledText
                text: "<b>" + row.escaped(row.modelData.actor) + " </b><font color='" + Theme.colors.AccentColor + "'>"
                      + row.escaped(row.modelData.action) + " </font>" + row.escaped(row.modelData.issueKey)
            }
            ExpandableText {
                objectName: "notificationMessage"
                width: parent.width
                text: row.modelData.messageLine ?? ""
                textColor: Theme.colors.GrayText
                linkColor: Theme.colors.AccentColor
            }
            RowLayout {
                width: parent.width
                visible: row.modelData.summary !== "" && row.modelData.issueTypeIcon !== ""
                spacing: 6
                NetworkImage {
                    objectName: "notificationIssueType"
                    implicitWidth: 16
                    implicitHeight: 16
                    url: row.modelData.issueTypeIcon ?? ""
                }
                Label {
                    // The issue's summary may end in an ellipsis: the issue shows it whole.
                    readonly property bool mayElide: true

                    objectName: "notificationSummary"
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    Layout.maximumWidth: row.summaryMaxWidth
                    elide: Text.ElideRight
                    text: row.modelData.summary
                }
            }
            Label {
                textFormat: Text.PlainText
                objectName: "notificationStatus"
                width: Math.min(implicitWidth, parent.width)
                visible: row.modelData.hasStatus
                text: row.modelData.statusName
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: Theme.colors[row.modelData.statusForeground] ?? Theme.colors.GrayText
                padding: 4
                background: Rectangle {
                    radius: 4
                    color: Theme.colors[row.modelData.statusBackground] ?? Theme.colors.SecondaryColor
                }
            }
            Label {
                textFormat: Text.PlainText
                text: row.modelData.relativeTime
                color: Theme.colors.GrayText
                font.pixelSize: 12
            }
        }
        Label {
            textFormat: Text.PlainText
            objectName: "notificationChevron"
            visible: row.modelData.chevron
            text: "›"
            font.pixelSize: 24
            color: Theme.colors.GrayText
        }
    }

    function escaped(text: string): string {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
    }
}
