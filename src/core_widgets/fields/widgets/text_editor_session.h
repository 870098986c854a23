#pragma once

#include "core/clock/clock.h"
#include "core_widgets/fields/skeletons/field_enums.h"
#include "core_widgets/fields/widgets/field_writing_tools.h"
#include "core_widgets/rich_text/delta.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class FieldTextEditor;
class MarkdownFieldModel;
struct FieldViewServices;

/// One opening of the full-screen editor of a rich-text field: the toolbar
/// kind by the form that hosts the field, the saves of the toolbar and, when
/// embedded in the field on wide layouts, the automatic save a second after
/// the last change, and the discard question of the page.
class TextEditorSession : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the rich-text field's view")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString toolbarKind READ toolbarKind CONSTANT)
    Q_PROPERTY(bool embedded READ embedded CONSTANT)
    Q_PROPERTY(bool discardAsked READ discardAsked NOTIFY changed)
    /// The discard question's title, message and confirming answer, in the app's language.
    Q_PROPERTY(QString discardTitle READ discardTitle CONSTANT)
    Q_PROPERTY(QString discardMessage READ discardMessage CONSTANT)
    Q_PROPERTY(QString discardConfirm READ discardConfirm CONSTANT)
    /// The writing page's own texts in the app's language: its placeholder, the normal text
    /// style's name and a service desk's two sends.
    Q_PROPERTY(QString placeholderText READ placeholderText CONSTANT)
    Q_PROPERTY(QString normalLabel READ normalLabel CONSTANT)
    Q_PROPERTY(QString replyLabel READ replyLabel CONSTANT)
    Q_PROPERTY(QString internalLabel READ internalLabel CONSTANT)
    /// The reply-or-internal switch's second choice: the language's word for internal, capitalised.
    Q_PROPERTY(QString internalChoiceLabel READ internalChoiceLabel CONSTANT)
    Q_PROPERTY(QObject *editor READ editorObject CONSTANT)
    /// A transition form's comment: a service desk's page then offers the reply and the internal note.
    Q_PROPERTY(bool transitionForm READ isTransition CONSTANT)
    /// The field is a service-desk internal note rather than a reply to the customer.
    Q_PROPERTY(bool internalNote READ internalNote NOTIFY changed)
    /// The visibility handed to the writing page: the field's, then the last one its padlock gave.
    Q_PROPERTY(QString visibility READ visibility NOTIFY changed)
    /// The page's attachment, device-details and mention tools; none for an editor without rich text.
    Q_PROPERTY(FieldWritingTools *tools READ tools CONSTANT)

public:
    enum class Presentation { Page, Embedded };
    static constexpr qint64 kAutosaveMs = 1000;

    TextEditorSession(std::shared_ptr<MarkdownFieldModel> model, int index, FieldViewServices &services,
                      FieldTextEditor &editor, QObject *editorObject, Presentation presentation,
                      std::optional<QString> projectTypeKey, std::optional<QString> issueKey = std::nullopt,
                      QObject *parent = nullptr);
    ~TextEditorSession() override;

    QString title() const;
    QString toolbarKind() const;
    bool embedded() const { return m_presentation == Presentation::Embedded; }
    bool discardAsked() const { return m_discardAsked; }
    QString discardTitle() const;
    QString discardMessage() const;
    QString discardConfirm() const;
    QString placeholderText() const;
    QString normalLabel() const;
    QString replyLabel() const;
    QString internalLabel() const;
    QString internalChoiceLabel() const;
    QObject *editorObject() const { return m_editorObject; }
    QString visibility() const;
    bool isTransition() const;
    bool internalNote() const;
    FieldWritingTools *tools() const { return m_tools; }

    /// "description", "serviceDesk" or "software": create and edit forms always
    /// get the description toolbar, the others by the project's type.
    static QString toolbarKindFor(std::optional<ScreensEnum> host, const std::optional<QString> &projectTypeKey);

    /// The toolbar's send: its wiki text, the visibility it reports and, for
    /// toolbars that offer it, whether the comment replies to the customer.
    void save(const QString &wikiText, const QString &visibility, std::optional<bool> replyToCustomer);
    /// A writing page's send: a composer's wiki text or the description page's Markdown (the request
    /// then carries the document as wiki markup), the visibility, and the reply choice of a
    /// service-desk composer (the description page reports none).
    Q_INVOKABLE void sendFromToolbar(const QString &wikiText, const QString &visibility, bool serviceDesk,
                                     bool replyToCustomer);
    /// The form is about to be sent: what is typed in an embedded editor and not
    /// yet saved goes into the field now.
    void commit();
    /// The writing page's padlock gave a visibility. Fields of forms other than create, edit and
    /// transition keep it for their comment: the page's send stores it, and an embedded editor,
    /// which has no send, stores it at once.
    Q_INVOKABLE void reportVisibility(const QString &visibility);
    /// The reply-to-customer switch of an embedded transition editor.
    Q_INVOKABLE void setReplyToCustomer(bool reply);
    /// The page's close icon or the system's back action.
    Q_INVOKABLE void close();
    Q_INVOKABLE void confirmDiscard();
    Q_INVOKABLE void keepEditing();

Q_SIGNALS:
    void changed();
    /// The page is done; the field's view lets it go.
    void closed();

private:
    /// The app's text of `key`, else `fallback`.
    QString text(const QString &key, const QString &fallback) const;
    bool isOtherHost() const;
    void autosave();
    void notifyForm();

    std::shared_ptr<MarkdownFieldModel> m_model;
    int m_index;
    FieldViewServices &m_services;
    FieldTextEditor &m_editor;
    QObject *m_editorObject;
    Presentation m_presentation;
    std::optional<QString> m_projectTypeKey;
    QString m_visibility;
    QString m_openingText;
    /// What the editor held when the page opened: a discard puts it back.
    Delta m_opening;
    bool m_discardAsked = false;
    ScheduledCall m_autosave;
    FieldWritingTools *m_tools = nullptr;
};
