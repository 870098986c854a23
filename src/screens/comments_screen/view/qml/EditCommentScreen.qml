import QtQuick
import Trelliq.Theme
import Trelliq.RichTextEditor
import Trelliq.Localization
import Trelliq.Comments

// Changes an existing comment in the editor: Jira's rendered HTML read back into a
// document, the caret after its end, the writing page in edit mode. On a tablet it sits
// framed in the edited row's place.
Item {
    id: editor

    property string renderedBody
    property string siteBaseUrl
    /// Cloud renders attachments without the site's address.
    property bool siteIsCloud: false
    property string projectTypeKey
    property string issueKey
    property bool framed: false
    /// The comment's own restriction ("" when everyone sees it); the padlock may pick another.
    property string restriction
    property string visibilityValue

    signal saved(string markup, string plainText, string visibility, bool serviceDesk, bool replyToCustomer)
    signal cancelled()

    // The reader drops the line feeds between Jira's tags itself and keeps
    // those of a code block, which are the code's lines.
    function reset(): void {
        editor.visibilityValue = editor.restriction;
        rich.loadHtml(editor.renderedBody, editor.siteBaseUrl);
        rich.placeCaretAtEnd();
        rich.focusEditor();
    }

    implicitHeight: frame.height
    Component.onCompleted: if (visible) editor.reset()
    onVisibleChanged: if (visible) editor.reset()
    onRenderedBodyChanged: if (visible) editor.reset()
    onRestrictionChanged: editor.visibilityValue = editor.restriction

    RichTextController {
        id: rich

        isCloud: editor.siteIsCloud
    }
    MentionAdapter {
        id: mentions

        issueKey: editor.issueKey
    }
    VisibilityAdapter {
        id: roles

        issueKey: editor.issueKey
    }
    // The writing page's action row builds these buttons; they reach this file's values
    // through its creation context (a bound component fails there in Qt 6.4).
    // qmllint disable unqualified
    Component {
        id: tools

        ComposerTools {
            controller: rich
            issueKey: editor.issueKey
            serviceDesk: writing.kind === CommentToolbarManager.ServiceDesk
            isTablet: editor.framed
        }
    }
    // qmllint enable unqualified
    Rectangle {
        id: frame

        width: parent.width
        height: Math.min(editor.framed ? 600 : 500, writing.implicitHeight + (editor.framed ? 32 : 0))
        color: editor.framed ? Theme.colors.TextFieldBackground : "transparent"
        radius: editor.framed ? 16 : 0
        border.width: editor.framed ? 1 : 0
        border.color: Theme.colors.TableBorder

        WritingPage {
            id: writing

            objectName: "commentEditPage"
            x: editor.framed ? 16 : 0
            y: editor.framed ? 16 : 0
            width: parent.width - 2 * x
            height: Math.min(500, implicitHeight)
            controller: rich
            projectTypeKey: editor.projectTypeKey || "description"
            isEdit: true
            visibilityValue: editor.visibilityValue
            visibilityChoices: roles
            onVisibilityChosen: value => editor.visibilityValue = value
            // Framed in its row's place the page has the wide layout's rows.
            isTablet: editor.framed
            placeholderText: Texts.text("addComment", "Add Comment Here...")
            normalLabel: Texts.text("normalText", "Normal Text")
            texts: Texts.table(writing.textKeys)
            replyLabel: Texts.text("replyToCustomer", "Reply to customer")
            internalLabel: Texts.text("addInternalNote", "Add internal note")
            mentionResults: mentions.data
            hostTools: tools
            onMentionSearch: word => mentions.search(word)
            onSendData: (text, visibility, serviceDesk, reply) => editor.saved(text, rich.plainText, visibility, serviceDesk, reply)
            onCancelled: editor.cancelled()
        }
    }
}
