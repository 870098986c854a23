pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.JiraProductDiscovery

// The idea's changes newest first, under a note on the fields whose history is not shown.
ColumnLayout {
    id: tab

    required property JPDIssueDetails details
    required property JpdFieldContext fieldContext

    spacing: 15

    RowLayout {
        objectName: "ideaHistoryNotice"
        Layout.fillWidth: true
        spacing: 8
        GlyphIcon {
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            name: "warning"
            color: Theme.colors.GrayText
        }
        JpdValueStyleText {
            Layout.fillWidth: true
            text: tab.details.text("historySubtitle", "History for insights and formula fields is not supported yet")
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }
    Repeater {
        model: tab.details.history

        RowLayout {
            id: change

            required property var modelData
            required property int index

            objectName: "ideaChange_" + index
            Layout.fillWidth: true
            spacing: 15
            NetworkImage {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                round: true
                url: change.modelData.avatar
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                Text {
                    objectName: "ideaChangeText"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    text: change.modelData.text + change.modelData.time
                    font.family: "Montserrat"
                    color: Theme.colors.PrimaryText
                }
                Text {
                    objectName: "ideaChangeValues"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    text: change.modelData.from + " → " + change.modelData.to
                    font.family: "Montserrat"
                    color: Theme.colors.LightGrayText
                }
            }
        }
    }
}
