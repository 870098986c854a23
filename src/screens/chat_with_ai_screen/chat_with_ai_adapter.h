#pragma once

#include "core/bloc/bloc_base.h"
#include "core/bloc_adapter/bloc_adapter.h"
#include "screens/chat_with_ai_screen/chat_bubbles_model.h"
#include "screens/chat_with_ai_screen/chat_with_ai_state.h"

#include <QQmlParserStatus>

#include <functional>

class ChatWithAiBloc;
struct ChatWithAiScreenServices;

/// The AI chat sheet of one issue: its own component for each opening, the
/// conversation as bubbles with their markup runs, the chips, the input's
/// send and stop, and each answer's actions.
class ChatWithAiAdapter : public BlocAdapter, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString issueKey MEMBER m_issueKey NOTIFY issueChanged)
    Q_PROPERTY(bool isServiceDesk MEMBER m_isServiceDesk NOTIFY issueChanged)
    Q_PROPERTY(QVariant description MEMBER m_description NOTIFY issueChanged)
    /// The issue's summary, status, priority and type in plain map notation.
    Q_PROPERTY(QString issueData MEMBER m_issueData NOTIFY issueChanged)
    /// Where the chat was opened from, for the opening's analytics event.
    Q_PROPERTY(QString openedFrom MEMBER m_openedFrom NOTIFY issueChanged)
    /// The conversation's bubbles; rows change in place as the state moves on.
    Q_PROPERTY(ChatBubblesModel *bubbles READ bubbles CONSTANT)
public:
    explicit ChatWithAiAdapter(QObject *parent = nullptr);
    /// For tests: the services given, started at once.
    ChatWithAiAdapter(ChatWithAiScreenServices &services, const QVariantMap &issue, QObject *parent = nullptr);
    ~ChatWithAiAdapter() override;

    void classBegin() override {}
    void componentComplete() override;

    ChatBubblesModel *bubbles() { return &m_bubbles; }

    /// The input's icon. Returns true when the input is to be emptied.
    Q_INVOKABLE bool tapInputIcon(const QString &typed);
    /// The sheet's height: taller while the keyboard covers its lower part.
    Q_INVOKABLE qreal heightFor(bool keyboardVisible) const;
    /// A chip of the row: 0 summarize, 1 enhance, 2 reply, 3 clear (asks first).
    Q_INVOKABLE void tapChip(int chip);
    Q_INVOKABLE void copy(int index);
    Q_INVOKABLE void regenerate(int index);
    Q_INVOKABLE void editDescription(int index, bool append);
    Q_INVOKABLE void addComment(int index, bool internal);
    Q_INVOKABLE void openLink(const QString &address);
    Q_INVOKABLE void needHelp();
    Q_INVOKABLE void howToFix();
    /// The option sheet's rows for this issue.
    Q_INVOKABLE QVariantList optionRows() const;

    /// The option sheet's rows: {key, label, append, internal}.
    static QVariantList optionRowsFor(bool isServiceDesk, const std::function<QString(const QString &, const QString &)> &translate);

Q_SIGNALS:
    void issueChanged();
    /// A comment from an answer was added: the option sheets close.
    void commentAdded();

private:
    void start(ChatWithAiScreenServices &services);
    void logOpening(const QString &openedFrom);
    StateView viewOf(const ChatWithAiState &state);
    ChatBubbleRow bubbleOf(const QString &text, int index, int count, bool streaming) const;
    QString textAt(int index) const;
    bool isCloud() const;
    QString translated(const QString &key, const QString &english) const;

    ChatWithAiScreenServices *m_services = nullptr;
    BlocPtr<ChatWithAiBloc> m_bloc;
    QString m_issueKey;
    bool m_isServiceDesk = false;
    QVariant m_description;
    QString m_issueData;
    QString m_openedFrom;
    bool m_hasError = false;
    QString m_errorMessage;
    QStringList m_shown;
    QString m_streamingText;
    bool m_streaming = false;
    ChatBubblesModel m_bubbles;
};
