pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.Navigation
import Trelliq.IssueDetails

// The answers of one attached form, one input per question in the form's order; Save checks
// the required questions and sends every answer; the page closes once they are saved.
Page {
    id: screen

    required property var form
    required property string issueKey
    property string cloudId

    objectName: "editJiraFormScreen"
    background: Rectangle {
        color: Theme.colors.Background
    }

    EditJiraFormController {
        id: formEditor

        objectName: "editJiraForm"
        form: screen.form
        issueKey: screen.issueKey
        cloudId: screen.cloudId
    }

    header: ToolBar {
        background: Rectangle {
            color: Theme.colors.Background
        }
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "editJiraFormBack"
                text: "\u2190"
                onClicked: Navigator.pop()
            }
            Label {
                textFormat: Text.PlainText
                objectName: "editJiraFormTitle"
                Layout.fillWidth: true
                text: formEditor.title
                color: Theme.colors.ScreenTitle
                font.pixelSize: 18
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "editJiraFormSave"
                visible: !formEditor.saving
                text: Texts.text("save", "Save")
                onClicked: formEditor.save()
            }
            BusyIndicator {
                objectName: "editJiraFormSaving"
                visible: formEditor.saving
                running: visible
                implicitWidth: 20
                implicitHeight: 20
                palette.dark: Theme.colors.AccentColor
            }
        }
    }

    ListView {
        id: questions

        objectName: "editJiraFormQuestions"
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12
        clip: true
        model: formEditor.questions

        delegate: FormQuestionField {
            required property var modelData

            width: questions.width
            question: modelData
            editor: formEditor
        }
    }
}
