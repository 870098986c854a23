import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.IssueDetails

// A date or date-time field: the title, then the date chip, which offers a calendar event for
// the date as soon as it is touched (where the field allows one).
ColumnLayout {
    id: view

    required property var field
    required property IssueFieldActions actions
    readonly property var look: view.field.data

    spacing: 8

    DateEventOpener {
        id: opener
    }
    FieldHeader {
        Layout.fillWidth: true
        title: view.field.name
        loading: view.field.loading === true
    }
    PersonChip {
        objectName: "dateChip"
        label: view.look.text
        person: false

        TapHandler {
            objectName: "dateChipTap"
            enabled: view.look.offersEvent === true
            onPressedChanged: if (pressed) opener.open(view.look.value, view.look.eventTitle)
        }
    }
    Item {
        implicitHeight: 8
    }
}
