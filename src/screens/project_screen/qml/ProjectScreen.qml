pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.ProjectScreen

// One project under a bar with its name and a way back; for now its body is
// the project's issue list (a service desk's with its queues).
Page {
    id: screen

    property string projectId
    property string projectKey
    property string name
    // Every opener passes the type; the tabs that depend on it are to come.
    property string projectTypeKey

    objectName: "project"
    background: Rectangle {
        color: Theme.colors.Background
    }

    ProjectScreenController {
        id: project

        projectId: screen.projectId
        projectKey: screen.projectKey
        name: screen.name
    }

    header: ToolBar {
        background: Rectangle {
            color: Theme.colors.Background
        }
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "projectBack"
                text: "\u2190"
                onClicked: project.back()
            }
            Label {
                textFormat: Text.PlainText
                objectName: "projectTitle"
                Layout.fillWidth: true
                text: screen.name
                elide: Text.ElideRight
                font.pixelSize: 18
                font.bold: true
                color: Theme.colors.GrayText
            }
        }
    }

    Loader {
        id: issues

        objectName: "projectIssues"
        anchors.fill: parent
    }
    Component.onCompleted: issues.setSource(project.issueListSource, project.issueListProperties)
}
