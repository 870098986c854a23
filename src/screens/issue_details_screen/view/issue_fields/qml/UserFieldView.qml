import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.IssueDetails

// One user: the title row (with "Assign to me" on the assignee) and the user's chip, which
// opens the assignee picker or the reporter's issues where the field offers it.
ColumnLayout {
    id: view

    required property var field
    required property IssueFieldActions actions
    readonly property var look: view.field.data
    // The one-line form of the issue cards.
    readonly property bool card: view.field.data.isIssueList === true

    spacing: view.card ? 2 : 8

    FieldHeader {
        Layout.fillWidth: true
        title: view.field.name
        isIssueList: view.card
        loading: view.field.loading === true
        actionText: view.look.actionText
        onActionTapped: view.actions.tap(view.field.id, view.look.action, -1)
    }
    Button {
        objectName: "userChip"
        Layout.maximumWidth: view.width
        flat: true
        padding: 0
        background: Rectangle {
            visible: !view.card
            radius: 18
            color: Qt.rgba(Theme.colors.LightGrayText.r, Theme.colors.LightGrayText.g, Theme.colors.LightGrayText.b, 0.12)
        }
        contentItem: Row {
            spacing: 16
            rightPadding: 12

            PersonChip {
                visible: !view.card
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
                    objectName: "userName"
                    text: view.look.displayName
                    font.pixelSize: view.card ? 12 : 16
                    color: Theme.colors.GrayText
                }
                Label {
                    visible: text.length > 0
                    text: view.look.email
                    font.pixelSize: 12
                    color: Theme.colors.LightGrayText
                }
            }
            Label {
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
