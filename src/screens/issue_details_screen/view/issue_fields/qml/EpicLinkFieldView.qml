import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.IssueDetails

// The epic the issue belongs to: a shimmering placeholder while it loads, then a chip of the
// epic's summary in the epic's colour that opens the epic. Nothing found leaves the title. On
// a card one row of "name: " and the summary in the epic's colour, which taps nothing.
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

    EpicFieldLoader {
        id: epic

        jql: view.look.jql
        epicColor: true
    }

    FieldHeader {
        Layout.fillWidth: !view.card
        title: view.field.name
        isIssueList: view.card
    }
    Rectangle {
        objectName: "epicPlaceholder"
        visible: epic.kind === "loading"
        implicitWidth: 75
        implicitHeight: 30
        radius: 15
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.colors.ShimmerBase }
            GradientStop { position: 1; color: Theme.colors.ShimmerHighlight }
        }
    }
    Label {
        textFormat: Text.PlainText
        objectName: "epicCardSummary"
        visible: view.card && epic.kind === "loaded"
        Layout.fillWidth: true
        text: epic.summary
        elide: Text.ElideRight
        font.pixelSize: 12
        color: epic.color
    }
    Button {
        objectName: "epicChip"
        visible: !view.card && epic.kind === "loaded"
        padding: 8
        background: Rectangle {
            radius: 15
            color: epic.color
        }
        contentItem: Label {
            objectName: "epicSummary"
            text: epic.summary
            color: "white"
            font.pixelSize: 14
        }
        onClicked: view.actions.openIssue(epic.cards.length > 0 ? epic.cards[0].key : "")
    }
    Item {
        visible: !view.card
        implicitHeight: 8
    }
}
