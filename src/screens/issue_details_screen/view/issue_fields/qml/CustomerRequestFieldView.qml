import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.CoreWidgets
import Trelliq.Localization
import Trelliq.IssueDetails

// The request type as a chip that changes it, the customer status and channel where the request
// has them, and the way to the request in the customer app.
ColumnLayout {
    id: view

    required property var field
    required property IssueFieldActions actions
    readonly property var look: view.field.data

    spacing: 8

    FieldHeader {
        Layout.fillWidth: true
        title: view.field.name
        loading: view.field.loading === true
    }
    Button {
        objectName: "requestTypeChip"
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
                objectName: "requestTypeName"
                anchors.verticalCenter: parent.verticalCenter
                text: view.look.name
                color: Theme.colors.AccentColor
                font.pixelSize: 14
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: "\u25BE"
                color: Theme.colors.AccentColor
            }
        }
        onClicked: view.actions.tap(view.field.id, "requestType", -1)
    }
    FieldHeader {
        visible: view.look.status !== ""
        title: Texts.text("customerStatus", "Customer Status")
    }
    Label {
        objectName: "customerStatus"
        visible: view.look.status !== ""
        text: view.look.status
        font.pixelSize: 18
        color: Theme.colors.GrayText
    }
    FieldHeader {
        visible: view.look.channel !== undefined
        title: Texts.text("channel", "Channel")
    }
    Label {
        objectName: "requestChannel"
        visible: view.look.channel !== undefined
        text: view.look.channel ?? ""
        font.pixelSize: 18
        color: Theme.colors.GrayText
    }
    Button {
        objectName: "viewCustomerRequest"
        flat: true
        padding: 0
        background: null
        contentItem: Label {
            text: Texts.text("viewCustomerRequest", "View Customer Request")
            color: Theme.colors.AccentColor
            font.pixelSize: 16
        }
        onClicked: view.actions.tap(view.field.id, "viewCustomerRequest", -1)
    }
    Item {
        implicitHeight: 8
    }
}
