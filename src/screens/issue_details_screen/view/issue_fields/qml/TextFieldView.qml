pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.IssueDetails

// A text or number field: its text under the title; the description as Jira rendered it, its
// links handled by the field actions (a spinner beside the title while a linked file comes);
// a configured coordinate as a pin that opens the map; an epic's colour as a round swatch. On a card one row of "name: " and the
// text, two lines at most.
GridLayout {
    id: view

    required property var field
    required property IssueFieldActions actions
    readonly property string form: view.field.data.form
    // The one-line form of the issue cards.
    readonly property bool card: view.field.data.isIssueList === true

    columns: view.card ? 2 : 1
    columnSpacing: 4
    rowSpacing: 8

    FieldHeader {
        Layout.fillWidth: !view.card
        visible: view.form !== "gps"
        isIssueList: view.card
        title: view.field.name
        loading: view.field.loading === true || (view.form === "rendered" && view.actions.downloadingLink)
    }
    Label {
        textFormat: Text.PlainText
        objectName: "noDescription"
        visible: view.form === "noDescription"
        Layout.fillWidth: true
        text: view.field.data.noDescription ?? ""
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        maximumLineCount: view.card ? 2 : 100000
        font.pixelSize: view.card ? 12 : 16
        color: Theme.colors.GrayText
    }
    FieldBody {
        visible: view.form === "plain"
        Layout.fillWidth: true
        isIssueList: view.card
        text: view.form === "plain" ? view.field.data.body : ""
    }
    RenderedHtmlText {
        objectName: "descriptionText"
        visible: view.form === "rendered"
        Layout.fillWidth: true
        html: view.form === "rendered" ? view.field.data.html : ""
        baseUrl: view.field.data.baseUrl ?? ""
        onLinkTapped: (text, destination) => view.actions.openTextLink(view.field.id, destination, text)
    }
    Rectangle {
        objectName: "epicColorSwatch"
        visible: view.form === "epicColor"
        implicitWidth: view.card ? 16 : 24
        implicitHeight: implicitWidth
        radius: implicitWidth / 2
        color: view.form === "epicColor" ? view.field.data.color : "transparent"
    }
    ImageTextRow {
        objectName: "gpsPin"
        visible: view.form === "gps"
        Layout.fillWidth: true
        label: view.form === "gps" ? view.field.data.body : ""
        svgString: GlyphIcons.svg("mapPin", Theme.colors.BlueLink)
        iconSize: 20

        TapHandler {
            onTapped: view.actions.tap(view.field.id, "openMap", -1)
        }
    }
    Item {
        visible: !view.card
        implicitHeight: 8
    }
}
