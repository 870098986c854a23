import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.IssueDetails

// An add-on's text field: the title and the whole text; on a card one row of "name: " and
// the text, two lines at most.
GridLayout {
    id: view

    required property var field
    required property IssueFieldActions actions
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
    FieldBody {
        objectName: "fieldText"
        Layout.fillWidth: true
        text: view.field.data.text
        isIssueList: view.card
    }
    Item {
        visible: !view.card
        implicitHeight: 8
    }
}
