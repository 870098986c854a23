pragma ComponentBehavior: Bound
import QtQuick
import Trelliq.Theme
import Trelliq.CoreWidgets

// Jira's rendered HTML for reading: tables and parts with links or pictures through the
// Markdown renderer, the rest as sanitised rich text. Links of a table do nothing; the
// other links reach `linkTapped`.
Column {
    id: root

    property string html
    property string baseUrl
    property bool commentPalette: false

    signal linkTapped(string text, string destination, string title)

    RenderedHtmlPieces {
        id: pieces
        html: root.html
        baseUrl: root.baseUrl
        commentPalette: root.commentPalette
        dark: Theme.dark
    }

    Repeater {
        model: pieces.pieces
        // Both drawings in each piece, the unused one empty and hidden: Qt 6.4 cannot build
        // bound components through a Loader here.
        delegate: Item {
            id: piece
            required property var modelData
            readonly property bool isHtml: modelData.kind === "html"
            width: root.width
            height: isHtml ? htmlText.height : markdown.height

            TextEdit {
                id: htmlText
                objectName: piece.isHtml ? "renderedHtml" : ""
                visible: piece.isHtml
                width: root.width
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.RichText
                text: piece.isHtml ? piece.modelData.text : ""
                font.pixelSize: 16
                color: root.commentPalette ? (Theme.dark ? "#E6EDFA" : "#424242") : (Theme.dark ? "#E6EDFA" : "#000000")
            }

            Markdown {
                id: markdown
                objectName: piece.isHtml ? "" : (piece.modelData.kind === "table" ? "renderedTable" : "renderedMarkdown")
                visible: !piece.isHtml
                width: root.width
                topPadding: 8
                bottomPadding: 16
                markdownText: piece.isHtml ? "" : piece.modelData.text
                sheet: piece.modelData.kind === "table" ? MarkdownDocument.Tables : MarkdownDocument.Links
                commentPalette: root.commentPalette
                baseUrl: root.baseUrl
                onLinkTapped: (text, destination, title) => {
                    if (piece.modelData.kind === "linked")
                        root.linkTapped(text, destination, title);
                }
            }
        }
    }
}
