import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.IssueDetails

// The issue's status: a chip that starts one of its transitions. On a card one row of
// "name: " and the status name in its category's colour, which taps nothing.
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
    }
    Label {
        textFormat: Text.PlainText
        objectName: "statusName"
        visible: view.card
        Layout.fillWidth: true
        text: view.look.status
        elide: Text.ElideRight
        font.pixelSize: 12
        color: Theme.colors[view.look.statusForeground]
    }
    StatusChip {
        objectName: "statusChip"
        visible: !view.card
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
