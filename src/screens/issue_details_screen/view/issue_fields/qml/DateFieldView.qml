import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.IssueDetails

// A date or date-time field: the title, then the date chip, which offers a calendar event for
// the date as soon as it is touched (where the field allows one). On a card one row of
// "name: " and the date's text.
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

    DateEventOpener {
        id: opener
    }
    FieldHeader {
        Layout.fillWidth: !view.card
        title: view.field.name
        isIssueList: view.card
        loading: view.field.loading === true
    }
    DateChip {
        Layout.fillWidth: view.card
        text: view.look.text
        isIssueList: view.card

        TapHandler {
            objectName: "dateChipTap"
            enabled: view.look.offersEvent === true && !view.card
            onPressedChanged: if (pressed) opener.open(view.look.value, view.look.eventTitle)
        }
    }
    Item {
        visible: !view.card
        implicitHeight: 8
    }
}
