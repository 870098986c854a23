import QtQuick
import QtQuick.Layouts
import Trelliq.IssueDetails

// The issue's status: a chip that starts one of its transitions.
ColumnLayout {
    id: view

    required property var field
    required property IssueFieldActions actions
    readonly property var look: view.field.data
    // The one-line form of the issue cards.
    readonly property bool card: view.field.data.isIssueList === true

    spacing: view.card ? 2 : 8

    FieldHeader {
        Layout.fillWidth: true
        title: view.field.name
        isIssueList: view.card
        loading: view.field.loading === true
    }
    StatusChip {
        objectName: "statusChip"
        editable: true
        status: view.look.status
        backgroundKey: view.look.statusBackground
        foregroundKey: view.look.statusForeground
        onClicked: view.actions.tap(view.field.id, "status", -1)
    }
    Item {
        visible: !view.card
        implicitHeight: 8
    }
}
