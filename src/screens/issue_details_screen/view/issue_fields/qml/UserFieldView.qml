import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.IssueDetails

// One user: the title row (with "Assign to me" on the assignee) and the user's chip, which
// opens the assignee picker or the reporter's issues where the field offers it. On a card one
// row of "name: " and the display name, which taps nothing.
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
        actionText: view.look.actionText
        onActionTapped: view.actions.tap(view.field.id, view.look.action, -1)
    }
    Label {
        textFormat: Text.PlainText
        objectName: "userCardName"
        visible: view.card
        Layout.fillWidth: true
        text: view.look.displayName
        elide: Text.ElideRight
        font.pixelSize: 12
        color: Theme.colors.GrayText
    }
    Button {
        objectName: "userChip"
        visible: !view.card
        Layout.maximumWidth: view.width
        flat: true
        padding: 0
        // The style's flat button pads by four less than its padding, so it would start left of its own edge.
        horizontalPadding: 0
        // Nor is its fill drawn inside the style's insets: it is as tall as the avatar it holds.
        topInset: 0
        bottomInset: 0
        leftInset: 0
        rightInset: 0
        background: Rectangle {
            visible: !view.card
            radius: 18
            color: Qt.rgba(Theme.colors.LightGrayText.r, Theme.colors.LightGrayText.g, Theme.colors.LightGrayText.b, 0.12)
        }
        contentItem: Row {
            spacing: 16
            rightPadding: 12

            PersonChip {
                person: true
                label: ""
                avatar: view.look.avatar
                implicitWidth: 36
                color: "transparent"
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2

                Label {
                    textFormat: Text.PlainText
                    objectName: "userName"
                    text: view.look.displayName
                    font.pixelSize: 16
                    color: Theme.colors.GrayText
                }
                Label {
                    textFormat: Text.PlainText
                    visible: text.length > 0
                    text: view.look.email
                    font.pixelSize: 12
                    color: Theme.colors.LightGrayText
                }
            }
            Label {
                textFormat: Text.PlainText
                visible: view.look.arrow === true
                anchors.verticalCenter: parent.verticalCenter
                text: "\u25BE"
                color: Theme.colors.GrayText
            }
        }
        onClicked: if (view.look.tap !== "") view.actions.tap(view.field.id, view.look.tap, -1)
    }
    Item {
        visible: !view.card
        implicitHeight: 8
    }
}
