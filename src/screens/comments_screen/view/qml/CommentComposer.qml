import QtQuick
import QtQuick.Layouts
import Trelliq.RichTextEditor
import Trelliq.Localization
import Trelliq.Comments

// The writing page under the comments, of the project's kind: the service desk's
// reply-or-note menu, or the software send with the role restriction picked in its row.
// The composer owns the text, so a half-written comment outlives reloads of the list.
ColumnLayout {
    id: composer

    property string projectTypeKey
    property string issueKey
    property string visibility
    property bool isTablet: false
    /// Cloud names mentions by account id and shows their e-mail.
    property bool siteIsCloud: false

    readonly property bool serviceDesk: CommentToolbarManager.kindFor(composer.projectTypeKey) === CommentToolbarManager.ServiceDesk

    signal visibilityChosen(string value)
    signal sendRequested(string markup, string plainText, bool serviceDesk, bool replyToCustomer)

    // After Jira took the comment: an empty page, the keyboard gone.
    function clear(): void {
        rich.setPlainText("");
        writing.focus = false;
    }
    function focusEditor(): void {
        rich.focusEditor();
    }

    spacing: 0

    RichTextController {
        id: rich

        isCloud: composer.siteIsCloud
    }
    MentionAdapter {
        id: mentions

        issueKey: composer.issueKey
    }
    VisibilityAdapter {
        id: roles

        issueKey: composer.issueKey
    }
    WritingPage {
        id: writing

        objectName: "commentWritingPage"
        Layout.fillWidth: true
        controller: rich
        projectTypeKey: composer.projectTypeKey || "description"
        visibilityValue: composer.visibility
        isTablet: composer.isTablet
        mentionResults: mentions.data
        hostTools: tools
        visibilityChoices: roles
        onVisibilityChosen: value => composer.visibilityChosen(value)
        placeholderText: Texts.text("addComment", "Add Comment Here...")
        normalLabel: Texts.text("normalText", "Normal Text")
        texts: Texts.table(writing.textKeys)
        replyLabel: Texts.text("replyToCustomer", "Reply to customer")
        internalLabel: Texts.text("addInternalNote", "Add internal note")
        onMentionSearch: word => mentions.search(word)
        onSendData: (text, visibility, serviceDesk, reply) => composer.sendRequested(text, rich.plainText, serviceDesk, reply)
    }
    // The writing page's action row builds these buttons; they reach this file's values
    // through its creation context (a bound component fails there in Qt 6.4).
    // qmllint disable unqualified
    Component {
        id: tools

        ComposerTools {
            controller: rich
            issueKey: composer.issueKey
            serviceDesk: composer.serviceDesk
            isTablet: composer.isTablet
        }
    }
    // qmllint enable unqualified
}
