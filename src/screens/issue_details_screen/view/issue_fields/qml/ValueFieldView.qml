import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.IssueDetails

// A field of one value: the title, then the value's icon (where it has one) and its text,
// which opens what the value leads to where the view offers a tap. On a card one row of
// "name: " and the value (two lines at most), which taps nothing.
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
    RowLayout {
        Layout.fillWidth: true
        spacing: 10

        ItemImage {
            visible: view.look.icon !== ""
            url: view.look.icon
            // A card's row keeps the height of its text.
            implicitWidth: view.card ? 16 : 26
            implicitHeight: view.card ? 16 : 26
        }
        Button {
            objectName: "fieldValue"
            Layout.fillWidth: true
            flat: true
            padding: 0
            // The style's flat button pads by four less than its padding, so it would start left of its own edge.
            horizontalPadding: 0
            enabled: view.look.tap !== "" && !view.card
            background: null
            text: view.look.text
            contentItem: Label {
                text: view.look.text
                wrapMode: Text.Wrap
                maximumLineCount: view.card ? 2 : 100000
                elide: Text.ElideRight
                font.pixelSize: view.look.small === true || view.card ? 12 : 18
                color: view.look.tap !== "" && !view.card ? Theme.colors.AccentColor
                                            : view.look.small === true ? Theme.colors.LightGrayText : Theme.colors.GrayText
            }
            onClicked: view.actions.tap(view.field.id, view.look.tap, -1)
        }
    }
    Item {
        visible: !view.card
        implicitHeight: 8
    }
}
