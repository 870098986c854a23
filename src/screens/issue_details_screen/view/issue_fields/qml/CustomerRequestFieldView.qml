import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.IssueDetails

// The request type as a chip that changes it, the customer status and channel where the request
// has them, and the way to the request in the customer app. On a card one row of "name: " and
// the request type's name, which taps nothing.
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
        objectName: "requestTypeCardName"
        visible: view.card
        Layout.fillWidth: true
        text: view.look.name
        elide: Text.ElideRight
        color: Theme.colors.AccentColor
        font.pixelSize: 12
    }
    Button {
        objectName: "requestTypeChip"
        visible: !view.card
        padding: 6
        background: Rectangle {
            radius: 16
            color: Qt.rgba(Theme.colors.LightGrayText.r, Theme.colors.LightGrayText.g, Theme.colors.LightGrayText.b, 0.12)
        }
        contentItem: Row {
            spacing: 8

            NetworkImage {
                width: 26
                height: 26
                url: view.look.icon
            }
            Label {
                textFormat: Text.PlainText
                objectName: "requestTypeName"
                anchors.verticalCenter: parent.verticalCenter
                text: view.look.name
                color: Theme.colors.AccentColor
                font.pixelSize: 14
            }
            Label {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: "\u25BE"
                color: Theme.colors.AccentColor
            }
        }
        onClicked: view.actions.tap(view.field.id, "requestType", -1)
    }
    FieldHeader {
        visible: !view.card && view.look.status !== ""
        title: Texts.text("customerStatus", "Customer Status")
    }
    Label {
        textFormat: Text.PlainText
        objectName: "customerStatus"
        visible: !view.card && view.look.status !== ""
        text: view.look.status
        font.pixelSize: 18
        color: Theme.colors.GrayText
    }
    FieldHeader {
        visible: !view.card && view.look.channel !== undefined
        title: Texts.text("channel", "Channel")
    }
    Label {
        textFormat: Text.PlainText
        objectName: "requestChannel"
        visible: !view.card && view.look.channel !== undefined
        text: view.look.channel ?? ""
        font.pixelSize: 18
        color: Theme.colors.GrayText
    }
    Button {
        objectName: "viewCustomerRequest"
        visible: !view.card
        flat: true
        padding: 0
        // The style's flat button pads by four less than its padding, so it would start left of its own edge.
        horizontalPadding: 0
        background: null
        contentItem: Label {
            text: Texts.text("viewCustomerRequest", "View Customer Request")
            color: Theme.colors.AccentColor
            font.pixelSize: 16
        }
        onClicked: view.actions.tap(view.field.id, "viewCustomerRequest", -1)
    }
    Item {
        visible: !view.card
        implicitHeight: 8
    }
}
