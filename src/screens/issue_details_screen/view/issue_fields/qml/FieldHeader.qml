import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trelliq.Theme
import Trelliq.IssueDetails

// A field's title row: the name, a spinner while the field updates or else, at the far end,
// the text action the view offers (none when its text is empty). On a card only "name: ",
// at the top of the card row it starts.
RowLayout {
    id: header

    property string title
    property bool loading: false
    property string actionText
    property bool isIssueList: false

    signal actionTapped()

    spacing: 8
    Layout.alignment: Qt.AlignLeft | Qt.AlignTop

    Label {
        textFormat: Text.PlainText
        objectName: "fieldTitle"
        text: header.isIssueList ? CommonUi.cardHeader(header.title) : header.title
        font.pixelSize: header.isIssueList ? 12 : 14
        color: Theme.colors.LightGrayText
    }
    BusyIndicator {
        objectName: "fieldProgress"
        visible: header.loading && !header.isIssueList
        running: visible
        implicitWidth: 20
        implicitHeight: 20
    }
    Item {
        visible: !header.isIssueList
        Layout.fillWidth: true
    }
    Button {
        objectName: "fieldAction"
        visible: header.actionText.length > 0 && !header.loading && !header.isIssueList
        text: header.actionText
        flat: true
        padding: 4
        contentItem: Label {
            text: header.actionText
            color: Theme.colors.AccentColor
            font.pixelSize: 14
        }
        background: null
        onClicked: header.actionTapped()
    }
}
