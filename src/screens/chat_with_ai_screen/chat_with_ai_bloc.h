#pragma once

#include "core/bloc/bloc.h"
#include "network/web_socket_manager/lumeq_service.h"
#include "screens/chat_with_ai_screen/chat_with_ai_event.h"
#include "screens/chat_with_ai_screen/chat_with_ai_services.h"
#include "screens/chat_with_ai_screen/chat_with_ai_state.h"

#include <QStringList>

/// The AI chat about one issue. On Cloud the answers stream over the given
/// socket service (one prompt at a time: frames carry no ids); on Data
/// Center they come whole from the add-on's servlet. The conversation holds
/// prompt and answer pairs and is kept per user, site and issue.
class ChatWithAiBloc : public Bloc<ChatWithAiEvent, ChatWithAiState>
{
    Q_OBJECT
public:
    ChatWithAiBloc(ChatWithAiServices services, QString issueKey, LumeqServicePtr webSocketService = {});

    /// The member name of a stored conversation.
    static QString conversationKey(const QString &username, const QString &baseUrl, const QString &issueKey);
    /// The new description for an answer written into the issue.
    static QString newDescription(const std::optional<QString> &current, const QString &text, bool append);

    const LumeqService *webSocketService() const { return m_webSocketService.get(); }
    const QStringList &promptHistory() const { return m_promptHistory; }

Q_SIGNALS:
    /// An answer became a comment, after the app's own follow-up (`writes.commentAdded`):
    /// the screen hears it for as long as it follows the component.
    void commentAdded();

protected:
    ~ChatWithAiBloc() override;

    QCoro::Task<> onEvent(ChatWithAiEvent event) override;

private:
    QCoro::Task<> open();
    QCoro::Task<> send(SendMessageEvent event);
    QCoro::Task<> askServlet(QString prompt);
    void stop();
    void regenerate(int index);
    void clear();
    QCoro::Task<> addComment(AddCommentEvent event);
    QCoro::Task<> editDescription(EditDescriptionEvent event);

    bool isCloud() const;
    /// Sends the prompt history and starts streaming; a socket that has ended
    /// fails the exchange at once.
    void streamAnswer();
    void onToken(const QString &token);
    void onCompletion();
    void onSocketError(const QString &error);
    void emitReceived();
    void store();
    std::optional<QString> storageKey() const;

    ChatWithAiServices m_services;
    LumeqServicePtr m_webSocketService;
    QStringList m_chatMessages;
    QStringList m_promptHistory;
    QString m_streamingText;
    bool m_isStreaming = false;
    /// A Data Center answer is on its way.
    bool m_awaitingServlet = false;
    QString m_issueKey;
};
