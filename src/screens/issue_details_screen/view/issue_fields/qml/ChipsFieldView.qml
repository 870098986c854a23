pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.Localization
import Trelliq.IssueDetails

// A field of several values: the title row with the view's action, then one chip per value
// wrapped over the lines, or the view's text for none. On a card one row of "name: " and the
// values as plain texts (a person keeps its chip).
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
        actionText: view.look.actionText ?? ""
        onActionTapped: view.actions.tap(view.field.id, view.look.action, -1)
    }
    Label {
        textFormat: Text.PlainText
        objectName: "fieldEmpty"
        Layout.fillWidth: true
        visible: text.length > 0
        text: view.look.emptyText ?? ""
        elide: Text.ElideRight
        font.pixelSize: view.card ? 12 : 18
        color: Theme.colors.GrayText
    }
    Button {
        objectName: "feedPreview"
        visible: view.look.preview === true
        flat: true
        text: Texts.text("clickToPreview", "Click to preview")
        onClicked: view.actions.preview(view.field.id)
    }
    Label {
        objectName: "feedHtml"
        Layout.fillWidth: true
        visible: view.look.html !== undefined && view.look.preview !== true
        // Sanitised by the view's reader: no scripts, no pictures, no attributes but web links.
        textFormat: Text.RichText
        text: view.look.html ?? ""
        wrapMode: Text.Wrap
        color: Theme.colors.GrayText
    }
    Flow {
        Layout.fillWidth: true
        visible: chipsRepeater.count > 0
        spacing: 8

        Repeater {
            id: chipsRepeater

            model: view.look.chips

            Button {
                id: chip

                required property var modelData
                required property int index

                objectName: "fieldChip"
                flat: true
                padding: 0
                horizontalPadding: 0
                background: null
                contentItem: PersonChip {
                    label: chip.modelData.label
                    avatar: chip.modelData.avatar
                    person: chip.modelData.person
                    plain: view.card && !chip.modelData.person
                    ink: view.look.grey === true ? Theme.colors.GrayText : Theme.colors.AccentColor
                }
                onClicked: if (chip.modelData.tap !== "") view.actions.tap(view.field.id, chip.modelData.tap, chip.index)
            }
        }
    }
    Item {
        visible: !view.card
        implicitHeight: 8
    }
}
