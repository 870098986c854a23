pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Components

// One component's issues as a page: its name in the bar over the issue list.
Page {
    id: screen

    required property string componentName
    required property string projectKey
    property string projectId

    objectName: "componentIssuesScreen"
    background: Rectangle {
        color: Theme.colors.Background
    }

    ComponentIssuesPage {
        id: page

        componentName: screen.componentName
        projectKey: screen.projectKey
        projectId: screen.projectId
        onInputsChanged: body.setSource(page.bodySource, page.bodyProperties)
    }

    header: ToolBar {
        background: Rectangle {
            color: Theme.colors.Background
        }
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "componentIssuesBack"
                text: "\u2190"
                palette.buttonText: Theme.colors.PrimaryText
                onClicked: page.back()
            }
            Text {
                textFormat: Text.PlainText
                objectName: "componentIssuesTitle"
                Layout.fillWidth: true
                text: screen.componentName
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 17
                font.weight: Font.DemiBold
                color: Theme.colors.PrimaryText
            }
        }
    }

    Loader {
        id: body

        objectName: "componentIssuesBody"
        anchors.fill: parent
    }
}
