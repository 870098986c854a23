pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme
import Trelliq.CoreWidgets

// Markdown drawn by the app's one renderer: selectable text, lists, tables, quotes, code
// and pictures. It never scrolls by itself and is as tall as its content; a tapped link
// is handed to `linkTapped`.
Column {
    id: root

    property string markdownText
    property int sheet: MarkdownDocument.Links
    property bool commentPalette: false
    property string baseUrl

    signal linkTapped(string text, string destination, string title)

    function tapLink(anchor: string) {
        const link = Object.assign({}, document.linkOf(anchor));
        if (link.destination !== undefined)
            root.linkTapped(link.text, link.destination, link.title);
    }

    MarkdownDocument {
        id: document
        markdownText: root.markdownText
        sheet: root.sheet
        palette: root.commentPalette ? MarkdownDocument.Comment : MarkdownDocument.Description
        dark: Theme.dark
        baseUrl: root.baseUrl
    }

    Repeater {
        model: document.views
        delegate: MarkdownBlock {
            required property var modelData
            view: modelData
            host: root
            width: root.width - root.leftPadding - root.rightPadding
        }
    }
}
