import QtQuick
import Trelliq.Theme
import Trelliq.JiraProductDiscovery

// A description in the Atlassian document format, drawn read-only on the device; drawn again
// when the theme turns light or dark.
Flickable {
    id: view

    required property JpdFieldContext context
    /// As a card or the details draw a description field: the idea's value of it.
    property string ideaKey
    property jpdValue value
    property jpdField field
    property bool isDetails: true
    /// The JSON text of one document; empty draws nothing.
    property string document: reader.documentOf(value)

    // A card draws the field only when its view has it; a document given alone always shows.
    visible: field.key === "" || context.shown(field, isDetails)

    implicitHeight: content.implicitHeight
    contentHeight: content.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    JpdDocument {
        id: reader
    }
    JpdDocumentBlocks {
        id: content

        objectName: "jpdDescription"
        width: view.width
        context: view.context
        blocks: {
            Theme.dark;
            return reader.blocks(view.document);
        }
    }
}
