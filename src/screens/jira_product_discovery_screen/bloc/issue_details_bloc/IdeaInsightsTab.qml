pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.JiraProductDiscovery

// The idea's insights in the order received; without any, an invitation and a dimmed chip
// that does nothing yet.
ColumnLayout {
    id: tab

    required property JPDIssueDetails details
    required property JpdFieldContext fieldContext

    spacing: 20

    RowLayout {
        objectName: "ideaInsightsEmpty"
        Layout.fillWidth: true
        visible: tab.details.insights.length === 0
        spacing: 20
        GlyphIcon {
            Layout.preferredWidth: 88
            Layout.preferredHeight: 88
            name: "checkCircle"
            color: Theme.colors.LightGrayText
        }
        ColumnLayout {
            Layout.fillWidth: true
            JpdValueStyleText {
                Layout.fillWidth: true
                text: tab.details.text("insightsEmptyPhrase",
                                       "Capture user feedback, product analytics, support tickets or any important notes related to this idea with insights.")
                maximumLineCount: 6
                elide: Text.ElideRight
            }
            JPDFilterChip {
                objectName: "ideaCreateInsight"
                label: "Create an insight"
                active: true
                primary: true
                enabled: false
            }
        }
    }
    Repeater {
        model: tab.details.insights

        JPDInsightWidget {
            required property var modelData
            required property int index

            objectName: "ideaInsight_" + index
            Layout.fillWidth: true
            insight: modelData
            fieldContext: tab.fieldContext
        }
    }
}
