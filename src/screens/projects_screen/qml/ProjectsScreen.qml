pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.ProjectsScreen

// The site's projects; a tapped one opens its project screen. A failed load
// says why and offers to try again; the list and the empty page can be pulled
// to refresh.
Page {
    id: screen

    objectName: "projects"
    background: Rectangle {
        color: Theme.colors.Background
    }

    ProjectsScreenController {
        id: projects
    }

    header: ToolBar {
        background: Rectangle {
            color: Theme.colors.Background
        }
        Label {
            textFormat: Text.PlainText
            objectName: "projectsTitle"
            anchors.fill: parent
            anchors.leftMargin: 12
            verticalAlignment: Text.AlignVCenter
            text: Texts.text("projects", "Projects")
            elide: Text.ElideRight
            font.pixelSize: 18
            font.bold: true
            color: Theme.colors.GrayText
        }
    }

    Column {
        objectName: "projectsLoading"
        visible: projects.kind === "loading"
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10
        Repeater {
            model: 10
            Rectangle {
                width: parent.width
                height: 48
                radius: 8
                color: Theme.colors.ShimmerBase
            }
        }
    }

    ColumnLayout {
        visible: projects.kind === "failed"
        anchors.centerIn: parent
        width: parent.width - 40
        Label {
            textFormat: Text.PlainText
            objectName: "projectsError"
            Layout.fillWidth: true
            text: projects.message
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.colors.GrayText
        }
        Button {
            objectName: "projectsRetry"
            Layout.alignment: Qt.AlignHCenter
            text: Texts.text("tryAgain", "Try again")
            onClicked: projects.refresh()
        }
    }

    NoResults {
        objectName: "projectsEmpty"
        anchors.fill: parent
        visible: projects.kind === "empty"
        onDragEnded: if (verticalOvershoot < -60) projects.refresh()
    }

    ListView {
        objectName: "projectsList"
        anchors.fill: parent
        visible: projects.kind === "loaded"
        clip: true
        model: projects.rows
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (verticalOvershoot < -60) projects.refresh()
        delegate: ItemDelegate {
            id: row

            required property var modelData
            required property int index

            objectName: "projectRow_" + modelData.key
            width: ListView.view.width
            onClicked: projects.openProject(row.index)
            contentItem: ColumnLayout {
                spacing: 2
                Label {
                    Layout.fillWidth: true
                    textFormat: Text.StyledText
                    text: row.modelData.title
                    elide: Text.ElideRight
                    color: Theme.colors.PrimaryText
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: row.modelData.lead
                    elide: Text.ElideRight
                    font.pixelSize: 12
                    color: Theme.colors.GrayText
                }
            }
        }
    }
}
