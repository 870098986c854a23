import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.IssueDetails

// The issue's time tracking: each estimate or the time worked with a bar against the original
// estimate, and "Log time", which opens the log-work screen. On a card one row of "name: " and
// a thin bar of the time worked, or the text for none.
GridLayout {
    id: view

    required property var field
    required property IssueFieldActions actions
    readonly property var look: view.field.data
    // The one-line form of the issue cards.
    readonly property bool card: view.field.data.isIssueList === true

    columns: view.card ? 2 : 1
    columnSpacing: 4
    rowSpacing: 8

    FieldHeader {
        Layout.fillWidth: !view.card
        title: view.field.name
        isIssueList: view.card
        loading: view.field.loading === true
        actionText: view.look.actionText
        onActionTapped: view.actions.tap(view.field.id, view.look.action, -1)
    }
    Label {
        textFormat: Text.PlainText
        objectName: "fieldEmpty"
        Layout.fillWidth: true
        visible: text.length > 0
        text: view.look.emptyText
        elide: Text.ElideRight
        font.pixelSize: view.card ? 12 : 18
        color: Theme.colors.GrayText
    }
    Rectangle {
        objectName: "workedBar"
        visible: view.card && view.look.workedRatio !== undefined
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        implicitHeight: 5
        radius: 20
        color: "#616161"

        Rectangle {
            width: parent.width * (view.look.workedRatio ?? 0)
            height: parent.height
            radius: 20
            color: "#FF9800"
        }
    }
    Repeater {
        model: view.card ? [] : view.look.rows

        ColumnLayout {
            id: line

            required property var modelData

            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 4

            Label {
                textFormat: Text.PlainText
                objectName: "trackingLine"
                text: line.modelData.label + " : " + line.modelData.value
                font.pixelSize: 14
                color: Theme.colors.GrayText
            }
            Rectangle {
                objectName: "trackingBar"
                Layout.fillWidth: true
                implicitHeight: 15
                radius: 10
                color: line.modelData.track !== "" ? line.modelData.track : Qt.rgba(0.5, 0.5, 0.5, 0.25)

                Rectangle {
                    width: parent.width * line.modelData.ratio
                    height: parent.height
                    radius: 10
                    color: line.modelData.fill
                }
            }
        }
    }
    Item {
        visible: !view.card
        implicitHeight: 8
    }
}
