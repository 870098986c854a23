/*
 * Switches the tab between two sources each time it is shown: the AI service renewed by the search
 * component on Cloud, or the shared chat component otherwise. One connection, m_listening, stands
 * for the active source; shown() replaces it and left() drops it, so signals arriving later no
 * longer change the tab. Either source ends in changed(), after which the show flags are read
 * again.
 */
#include "screens/advance_search_screen/view/natural_language_tab.h"

#include "app_util/common_functions.h"
#include "network/web_socket_manager/lumeq_service.h"
#include "screens/advance_search_screen/bloc/advance_search_bloc.h"
#include "screens/advance_search_screen/bloc/search_prompts.h"
#include "screens/chat_with_ai_screen/chat_with_ai_bloc.h"

#include <QDebug>

NaturalLanguageTab::NaturalLanguageTab(Services services, AdvanceSearchBloc &search, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_search(search)
{
}

// On Cloud the question stays until an error text arrives; with the chat it needs a received
// state, so in any other state but an error neither question nor error shows.
bool NaturalLanguageTab::showsQuestion() const
{
    return m_cloud ? m_aiError.isEmpty() : m_chatKind == ChatKind::Received;
}

bool NaturalLanguageTab::showsError() const
{
    return m_cloud ? !m_aiError.isEmpty() : m_chatKind == ChatKind::Error;
}

void NaturalLanguageTab::shown()
{
    // Dropped first, because shown() can run twice without left() and a leftover connection would
    // deliver the same signal again.
    stopListening();
    m_cloud = m_services.isCloud();
    m_aiError.clear();
    m_chatKind = ChatKind::Other;
    // The prompt's lists as the form has them now; none while it loads.
    const auto *loaded = std::get_if<AdvancedSearchDataLoaded>(&m_search.state());
    const AdvancedSearchData none;
    const AdvancedSearchData &data = loaded ? loaded->data : none;
    m_projects = data.projects;
    m_issueTypes = data.issueTypes;
    m_statuses = data.statuses;
    if (m_cloud) {
        if (LumeqService *service = m_search.renewAiService()) {
            m_listening = connect(service, &LumeqService::errorReceived, this, [this](const QString &error) {
                qDebug().noquote() << "error :" << error;
                m_aiError = error;
                Q_EMIT changed();
            });
        }
    } else {
        followChat();
    }
    Q_EMIT changed();
}

void NaturalLanguageTab::followChat()
{
    ChatWithAiBloc &chat = m_services.chat();
    m_listening = connect(&chat, &BlocBase::stateChanged, this, [this] { readChat(true); });
    // Read with false, so an answer already in the chat sets the kind but does not overwrite the
    // question; connecting before the event is added keeps its state changes from being missed.
    readChat(false);
    chat.add(ChatInitialEvent{});
}

void NaturalLanguageTab::readChat(bool answered)
{
    const ChatWithAiState &state = m_services.chat().state();
    const auto *received = std::get_if<ChatMessageReceived>(&state);
    const ChatKind kind = received ? ChatKind::Received
        : std::holds_alternative<ChatErrorState>(state) ? ChatKind::Error
                                                        : ChatKind::Other;
    if (kind != m_chatKind) {
        m_chatKind = kind;
        Q_EMIT changed();
    }
    // An answer (after the empty shown text of its prompt) replaces the question.
    if (answered && received && received->messages.size() >= 2 && !received->messages.constLast().isEmpty())
        Q_EMIT questionReplaced(received->messages.constLast());
}

void NaturalLanguageTab::left()
{
    stopListening();
}

void NaturalLanguageTab::stopListening()
{
    if (m_listening)
        disconnect(m_listening);
    m_listening = {};
}

void NaturalLanguageTab::generateJql(const QString &question)
{
    // m_listening is empty before shown() and after left(), so a prompt goes out only while its
    // answer would be heard.
    if (m_cloud || !m_listening)
        return;
    m_services.chat().add(SendMessageEvent{SearchPrompts::dataCenterPrompt(m_projects, m_issueTypes, m_statuses, question), QString()});
}

void NaturalLanguageTab::howToFix()
{
    CommonFunctions::handleErrorActions(m_services.navigator, m_services.urls, m_services.translate, m_aiError);
}
