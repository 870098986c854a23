/*
 * Runs one issue's AI conversation as a flat list of prompts, each followed by its answer. A
 * prompt joins the list first, then its answer arrives in one of two ways: token by token over the
 * socket on Cloud, or whole from the servlet. Either way an answer extends the list, while a
 * failed exchange takes its prompt off again. Two flags, one for each way, turn new prompts away
 * while an answer is awaited, and the streaming flag also decides whether socket signals still
 * count.
 */
#include "screens/chat_with_ai_screen/chat_with_ai_bloc.h"

#include "app/analytics/analytics_manager.h"
#include "core/bloc/overloaded.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "network/extensions/notifications/ai_issue_details_chat_api_calls.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcChatWithAi, "trelliq.chat_with_ai")

const QString kInvalidIndex = QStringLiteral("Invalid message index");
const QString kSocketEnded = QStringLiteral("WebSocket Error: the connection to the AI backend has closed");
// Shown when the servlet fails without an error text, and also when it answers without any usable
// content.
const QString kNoServletAnswer = QStringLiteral("The AI add-on sent no answer.");

} // namespace

// isCloud() reads m_services, not the parameter, which has been moved from by the time the body
// runs.
ChatWithAiBloc::ChatWithAiBloc(ChatWithAiServices services, QString issueKey, LumeqServicePtr webSocketService)
    : Bloc(ChatInitial{})
    , m_services(std::move(services))
    , m_webSocketService(std::move(webSocketService))
    , m_issueKey(std::move(issueKey))
{
    // Without a socket service or a Cloud user nothing is connected, so the streaming handlers
    // stay silent and answers come from askServlet().
    if (m_webSocketService && isCloud()) {
        LumeqService *service = m_webSocketService.get();
        connect(service, &LumeqService::tokenReceived, this, &ChatWithAiBloc::onToken);
        connect(service, &LumeqService::completed, this, &ChatWithAiBloc::onCompletion);
        connect(service, &LumeqService::errorReceived, this, &ChatWithAiBloc::onSocketError);
        // The socket never reopens: an answer still awaited cannot come any more.
        connect(service, &LumeqService::streamsClosed, this, [this] {
            if (m_isStreaming)
                onSocketError(kSocketEnded);
        });
    }
}

ChatWithAiBloc::~ChatWithAiBloc() = default;

QString ChatWithAiBloc::conversationKey(const QString &username, const QString &baseUrl, const QString &issueKey)
{
    return SharedPreferenceWrapper::conversationKey(username, baseUrl, issueKey);
}

// With append, "Old" and "New" give "Old", a blank line, then "New". A missing or empty current
// description gives just "New", so the text never starts with blank lines.
QString ChatWithAiBloc::newDescription(const std::optional<QString> &current, const QString &text, bool append)
{
    if (append && current && !current->isEmpty())
        return *current + QStringLiteral("\n\n") + text;
    return text;
}

QCoro::Task<> ChatWithAiBloc::onEvent(ChatWithAiEvent event)
{
    // The events whose handlers wait are picked out here, because a co_await cannot stand inside
    // the plain lambdas of the visit below.
    if (auto *initial = std::get_if<ChatInitialEvent>(&event)) {
        Q_UNUSED(initial);
        co_await open();
    } else if (auto *message = std::get_if<SendMessageEvent>(&event)) {
        SendMessageEvent sent = std::move(*message);
        co_await send(std::move(sent));
    } else if (auto *comment = std::get_if<AddCommentEvent>(&event)) {
        AddCommentEvent added = std::move(*comment);
        co_await addComment(std::move(added));
    } else if (auto *description = std::get_if<EditDescriptionEvent>(&event)) {
        EditDescriptionEvent edited = std::move(*description);
        co_await editDescription(std::move(edited));
    } else {
        // These handlers return without waiting. The generic lambda only completes the visit for
        // the alternatives already taken above.
        std::visit(Overloaded{[this](const StopMessageEvent &) { stop(); },
                                    [this](const ClearChatEvent &) { clear(); },
                                    [this](const ChatErrorEvent &error) { emit(ChatErrorState{error.message}); },
                                    [this](const RegenerateMessageEvent &regenerated) { regenerate(regenerated.index); },
                                    [](const auto &) {}},
                   event);
    }
}

bool ChatWithAiBloc::isCloud() const
{
    // No signed-in user counts as not Cloud.
    const std::optional<User> user = m_services.currentUser();
    return user && user->isCloud;
}

// Without both a user name and a site address there is no key, and the conversation is neither
// restored nor stored.
std::optional<QString> ChatWithAiBloc::storageKey() const
{
    const std::optional<User> user = m_services.currentUser();
    if (!user || !user->username || !user->baseUrl)
        return std::nullopt;
    return conversationKey(*user->username, *user->baseUrl, m_issueKey);
}

QCoro::Task<> ChatWithAiBloc::open()
{
    // Off Cloud, a short prompt first finds out whether the servlet answers at all. If it fails,
    // the chat ends in an error state with an empty message and restores nothing.
    if (!m_services.currentUser() || !isCloud()) {
        const QString hello = QStringLiteral("hello");
        const Result<model::AiIssueDetailsChatMessage> probe = co_await m_services.servlet.sendAiMessage(hello);
        if (probe.isError()) {
            emit(ChatErrorState{QString()});
            co_return;
        }
    }
    // The empty conversation is shown before the preferences are read, so the screen need not wait
    // for them.
    emit(ChatMessageReceived{});
    const std::optional<QString> key = storageKey();
    if (!key)
        co_return;
    const QMap<QString, QStringList> stored = co_await m_services.preferences.getMessages();
    const auto found = stored.constFind(*key);
    if (found == stored.cend())
        co_return;
    m_chatMessages.append(*found);
    emitReceived();
}

QCoro::Task<> ChatWithAiBloc::send(SendMessageEvent event)
{
    // Frames carry no ids: a second prompt would mix its answer into the first.
    if (m_isStreaming || m_awaitingServlet)
        co_return;
    // The two lists differ on purpose: the history holds what the AI is sent, the conversation
    // what the user sees.
    m_promptHistory.append(event.prompt);
    m_chatMessages.append(event.displayText);
    if (isCloud() && m_webSocketService) {
        streamAnswer();
        co_return;
    }
    co_await askServlet(event.prompt);
}

QCoro::Task<> ChatWithAiBloc::askServlet(QString prompt)
{
    // Raised before the wait, so that send() and regenerate() turn away whatever arrives until the
    // answer is in.
    m_awaitingServlet = true;
    const Result<model::AiIssueDetailsChatMessage> answer = co_await m_services.servlet.sendAiMessage(prompt);
    m_awaitingServlet = false;
    // Stays unset on an error or without choices, and becomes an empty string when the first
    // choice has no content. Both cases fail below.
    std::optional<QString> text;
    QString failure = kNoServletAnswer;
    if (answer.hasValue()) {
        const auto &chat = answer.value().chat;
        if (chat && !chat->choices.isEmpty()) {
            const auto &message = chat->choices.constFirst().message;
            text = message && message->content ? *message->content : QString();
        }
    } else {
        failure = answer.error().message.isEmpty() ? kNoServletAnswer : answer.error().message;
        qCInfo(lcChatWithAi).noquote() << "there is an error :" << answer.error().message;
    }
    if (!text || text->isEmpty()) {
        // The prompt goes too, so that the conversation stays in pairs.
        m_chatMessages.removeLast();
        emit(ChatErrorState{failure});
        co_return;
    }
    m_chatMessages.append(*text);
    emitReceived();
}

void ChatWithAiBloc::streamAnswer()
{
    if (!m_webSocketService->sendMessage(m_promptHistory)) {
        m_chatMessages.removeLast();
        emit(ChatErrorState{kSocketEnded});
        return;
    }
    // The buffer is emptied before the flag goes up, because onToken() appends to it as soon as
    // the flag is set.
    m_streamingText.clear();
    m_isStreaming = true;
    emit(ChatStreamingMessage{m_chatMessages, QString(), true});
}

void ChatWithAiBloc::onToken(const QString &token)
{
    // A closed chat takes no more answers: its owner and services may be gone already.
    if (!m_isStreaming || isClosed())
        return;
    // Each state carries the whole text so far: the tokens "Hel" and "lo" show "Hel", then
    // "Hello".
    m_streamingText += token;
    emit(ChatStreamingMessage{m_chatMessages, m_streamingText, true});
}

void ChatWithAiBloc::onCompletion()
{
    // After stop() or clear() the flag is down, so a late completion adds no second answer.
    if (!m_isStreaming || isClosed())
        return;
    m_chatMessages.append(std::exchange(m_streamingText, {}));
    m_isStreaming = false;
    emitReceived();
    store();
}

// An error can also come between exchanges. Only during one is the list cut: [p1, a1, p2] goes
// back to [p1, a1], and the partial answer is dropped with its prompt.
void ChatWithAiBloc::onSocketError(const QString &error)
{
    if (isClosed())
        return;
    if (m_isStreaming) {
        m_chatMessages.removeLast();
        m_streamingText.clear();
        m_isStreaming = false;
    }
    add(ChatErrorEvent{error});
    store();
}

// A partial answer is kept as the answer: [p1, a1, p2] with "Par" streamed becomes [p1, a1, p2,
// "Par"]. With nothing streamed yet, p2 is removed instead, so the pairs hold in both cases.
void ChatWithAiBloc::stop()
{
    if (!m_isStreaming)
        return;
    m_services.analytics.logEvent(AnalyticsEventKey::chatWithAiScreenStopMessage);
    if (m_streamingText.isEmpty())
        m_chatMessages.removeLast();
    else
        m_chatMessages.append(m_streamingText);
    m_streamingText.clear();
    m_isStreaming = false;
    emitReceived();
    store();
}

// Of four messages only index 3 qualifies; 1 is an older answer and 2 is a prompt.
void ChatWithAiBloc::regenerate(int index)
{
    if (m_isStreaming || m_awaitingServlet)
        return;
    // Only the last answer is offered again: anything else would break the pairs.
    const bool lastAnswer = index >= 0 && index == m_chatMessages.size() - 1 && index % 2 == 1;
    if (!lastAnswer) {
        emit(ChatErrorState{kInvalidIndex});
        return;
    }
    // The list now ends with the prompt, just as after send(), which is what streamAnswer() and
    // askServlet() expect when they remove the last entry on failure. An odd index is at least 1,
    // so index - 1 exists.
    m_chatMessages.removeAt(index);
    const QString prompt = m_chatMessages.at(index - 1);
    // A restored conversation has no history: its shown prompt goes out again.
    if (m_promptHistory.isEmpty())
        m_promptHistory.append(prompt);
    if (isCloud() && m_webSocketService) {
        streamAnswer();
        store();
        return;
    }
    [[maybe_unused]] auto task = run([this, resent = m_promptHistory.constLast()]() { return askServlet(resent); });
}

void ChatWithAiBloc::clear()
{
    m_services.analytics.logEvent(AnalyticsEventKey::chatWithAiScreenResetConversation);
    m_chatMessages.clear();
    m_promptHistory.clear();
    m_streamingText.clear();
    // Tokens still on their way for the cleared exchange are ignored from here on.
    m_isStreaming = false;
    emitReceived();
    // Writes an empty list under the key, so the next opening restores nothing.
    store();
}

QCoro::Task<> ChatWithAiBloc::addComment(AddCommentEvent event)
{
    m_services.analytics.logEvent(AnalyticsEventKey::chatWithAiScreenAddComment);
    const bool added = co_await m_services.writes.addComment(event.issue.issueKey, event.text, event.isInternal);
    if (!added)
        co_return;
    // The follow-up is optional and may be unset. A write that was not taken has already returned
    // above, without follow-up or signal.
    if (m_services.writes.commentAdded)
        m_services.writes.commentAdded();
    Q_EMIT commentAdded();
}

QCoro::Task<> ChatWithAiBloc::editDescription(EditDescriptionEvent event)
{
    const QString description = newDescription(event.issue.description, event.text, event.append);
    m_services.analytics.logEvent(AnalyticsEventKey::chatWithAiScreenEditDescription);
    const bool saved = co_await m_services.writes.updateDescription(event.issue.issueKey, description);
    if (saved && m_services.writes.descriptionSaved)
        m_services.writes.descriptionSaved();
}

void ChatWithAiBloc::emitReceived()
{
    emit(ChatMessageReceived{m_chatMessages});
}

// The preferences hold all conversations in one map, so it is read, changed at this key and
// written back whole. The messages are copied now, because the list may change while the read is
// pending.
void ChatWithAiBloc::store()
{
    const std::optional<QString> key = storageKey();
    if (!key)
        return;
    [[maybe_unused]] auto task = run([this, key = *key, messages = m_chatMessages]() -> QCoro::Task<> {
        QMap<QString, QStringList> stored = co_await m_services.preferences.getMessages();
        stored.insert(key, messages);
        co_await m_services.preferences.setMessages(std::move(stored));
    });
}
