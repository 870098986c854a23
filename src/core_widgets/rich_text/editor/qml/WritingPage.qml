import QtQuick
import Trelliq.RichTextEditor

// The writing page a host shows for a project type: the service-desk
// composer, the software composer or the description editor. The host owns
// the controller, so the text and the caret outlive every rebuild of the page.
// The composers reach the loader through their creation context: Qt 6.4 fails
// to build bound components in some orders, and qmllint reads that context as
// unqualified.
// qmllint disable unqualified
Loader {
    id: loader

    required property RichTextController controller
    property string projectTypeKey: "description"
    property string visibilityValue: ""
    property bool isEdit: false
    property bool isTablet: false
    property bool fieldMode: false
    property bool fieldInternal: false
    property bool transitionForm: false
    /// The host's own buttons for the composers' action row (made once per page).
    property Component hostTools: null
    /// The roles a software comment can be restricted to (the software composer's padlock).
    property VisibilityChoices visibilityChoices: null
    /// What the host found for the mention being typed: its search, failure or users (MentionResults).
    property var mentionResults: ({})
    /// The host's texts in the active language.
    property string placeholderText: "Add Comment Here..."
    property string normalLabel: "Normal Text"
    /// The host's texts in the active language, by key (see WritingPage's textKeys); the
    /// English stands in for a key it has not.
    property var texts: ({})
    /// The keys of the texts the editor's dialogs and buttons look up.
    readonly property var textKeys: ["text", "link", "cancel", "insertTable", "insertAssignee"]
    property string replyLabel: "Reply to customer"
    property string internalLabel: "Add internal note"
    property string internalChoiceLabel: "Internal"

    signal sendData(string text, string visibility, bool serviceDesk, bool replyToCustomer)
    signal cancelled()
    /// The software composer's padlock gave a visibility.
    signal visibilityChosen(string value)
    signal replyToCustomerChosen(bool replyToCustomer)
    /// A mention word was typed or changed: the host searches its users (the word may be empty).
    signal mentionSearch(string word)

    readonly property int kind: CommentToolbarManager.kindFor(loader.projectTypeKey)

    sourceComponent: loader.kind === CommentToolbarManager.ServiceDesk ? serviceDesk
        : loader.kind === CommentToolbarManager.Software ? software : description

    Component {
        id: software

        SoftwareComposer {
            controller: loader.controller
            visibilityValue: loader.visibilityValue
            isEdit: loader.isEdit
            isTablet: loader.isTablet
            fieldMode: loader.fieldMode
            hostTools: loader.hostTools
            visibilityChoices: loader.visibilityChoices
            mentionResults: loader.mentionResults
            placeholderText: loader.placeholderText
            normalLabel: loader.normalLabel
            texts: loader.texts
            onSendData: (text, visibility, serviceDesk, reply) => loader.sendData(text, visibility, serviceDesk, reply)
            onCancelled: loader.cancelled()
            onMentionSearch: word => loader.mentionSearch(word)
            onVisibilityChosen: value => loader.visibilityChosen(value)
        }
    }
    Component {
        id: serviceDesk

        ServiceDeskComposer {
            controller: loader.controller
            visibilityValue: loader.visibilityValue
            isEdit: loader.isEdit
            isTablet: loader.isTablet
            fieldMode: loader.fieldMode
            fieldInternal: loader.fieldInternal
            transitionForm: loader.transitionForm
            hostTools: loader.hostTools
            placeholderText: loader.placeholderText
            normalLabel: loader.normalLabel
            texts: loader.texts
            replyLabel: loader.replyLabel
            internalLabel: loader.internalLabel
            internalChoiceLabel: loader.internalChoiceLabel
            onSendData: (text, visibility, serviceDesk, reply) => loader.sendData(text, visibility, serviceDesk, reply)
            onCancelled: loader.cancelled()
            mentionResults: loader.mentionResults
            onReplyToCustomerChosen: (reply) => loader.replyToCustomerChosen(reply)
            onMentionSearch: word => loader.mentionSearch(word)
        }
    }
    Component {
        id: description

        DescriptionEditorPage {
            controller: loader.controller
            isTablet: loader.isTablet
            visibilityValue: loader.visibilityValue
            normalLabel: loader.normalLabel
            texts: loader.texts
            hostTools: loader.hostTools
            onSendData: (text, visibility, serviceDesk, reply) => loader.sendData(text, visibility, serviceDesk, reply)
            mentionResults: loader.mentionResults
            onMentionSearch: word => loader.mentionSearch(word)
        }
    }
}
