pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.IssueDetails

// The forms attached to a Cloud issue: the title, then "No forms." or one card per form.
ColumnLayout {
    id: view

    required property var field
    required property IssueFieldActions actions

    objectName: "formsView"
    spacing: 8

    JiraFormsList {
        id: forms

        objectName: "jiraFormsList"
        details: view.actions.details
    }

    FieldHeader {
        Layout.fillWidth: true
        title: Texts.text("jiraForms", "Jira Forms")
        isIssueList: view.field.data.isIssueList === true
    }
    Label {
        textFormat: Text.PlainText
        objectName: "noForms"
        Layout.margins: 12
        visible: forms.forms.length === 0
        text: Texts.text("noForms", "No forms.")
        color: Theme.colors.GrayText
    }
    Repeater {
        model: forms.forms

        FormCard {
            required property var modelData
            required property int index

            Layout.fillWidth: true
            form: modelData
            onEditTapped: forms.edit(index)
            onDownloadTapped: function(format) { forms.download(index, format); }
        }
    }
}
