pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets

// One line of the projects page: a section heading, or a project with its
// avatar, its type's badge, its name and key, and its lead.
Item {
    id: line

    required property string kind
    required property string section
    required property int row
    required property string title
    required property string lead
    required property string avatar
    required property string badge
    required property string projectKey

    signal tapped(string section, int row)

    implicitHeight: kind === "heading" ? 36 : 56

    Label {
        objectName: "projectsHeading_" + line.section
        visible: line.kind === "heading"
        x: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        width: parent.width - 32
        textFormat: Text.PlainText
        text: line.title
        elide: Text.ElideRight
        font.pixelSize: 14
        font.bold: true
        color: Theme.colors.GrayText
    }

    ItemDelegate {
        objectName: "projectRow_" + line.section + "_" + line.projectKey
        visible: line.kind === "project"
        anchors.fill: parent
        onClicked: line.tapped(line.section, line.row)
        contentItem: RowLayout {
            spacing: 12
            Item {
                Layout.preferredWidth: 35
                Layout.preferredHeight: 35
                NetworkImage {
                    anchors.fill: parent
                    url: line.avatar
                    round: true
                }
                SvgImage {
                    objectName: "projectTypeBadge"
                    visible: line.badge !== ""
                    width: 15
                    height: 15
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.rightMargin: -3
                    anchors.bottomMargin: -3
                    svg: line.badge
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    Layout.fillWidth: true
                    textFormat: Text.StyledText
                    text: line.title
                    elide: Text.ElideRight
                    color: Theme.colors.PrimaryText
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: line.lead
                    elide: Text.ElideRight
                    font.pixelSize: 12
                    color: Theme.colors.GrayText
                }
            }
        }
    }
}
