import QtQuick
import QtQuick.Controls
import Trelliq.Theme

// A field's body text: whole on the details screen, two lines at most on a card.
Label {
    textFormat: Text.PlainText
    property bool isIssueList: false

    objectName: "fieldBody"
    wrapMode: Text.Wrap
    elide: Text.ElideRight
    maximumLineCount: isIssueList ? 2 : 100000
    font.pixelSize: isIssueList ? 12 : 18
    color: Theme.colors.GrayText
}
