/*
 * Routes each event of the advanced search to its handler and manages the AI socket's lifetime.
 * The socket is made on request, replaced by the next request and closed with the bloc.
 */
#include "screens/advance_search_screen/bloc/advance_search_bloc.h"

#include "app/analytics/analytics_manager.h"
#include "core_widgets/fields/skeletons/field_session.h"
#include "network/web_socket_manager/lumeq_service.h"

AdvanceSearchBloc::AdvanceSearchBloc(Services services)
    : Bloc(AdvanceSearchInitial{})
    , m_services(std::move(services))
    , m_autocomplete(m_services.api)
{
}

AdvanceSearchBloc::~AdvanceSearchBloc()
{
    dropAiService();
}

QCoro::Task<> AdvanceSearchBloc::onEvent(AdvanceSearchEvent event)
{
    if (auto *load = std::get_if<GetAllAdvancedSearchData>(&event)) {
        GetAllAdvancedSearchData taken = std::move(*load);
        // The pointer named load hides the method here, so the call needs this->; the same holds
        // for search below.
        co_await this->load(std::move(taken));
    } else if (auto *add = std::get_if<AddNewField>(&event)) {
        AddNewField taken = std::move(*add);
        co_await addField(std::move(taken));
    } else if (std::holds_alternative<RemoveSavedEvent>(event)) {
        removeAll();
    } else if (const auto *one = std::get_if<RemoveSingleSavedEvent>(&event)) {
        removeOne(one->value);
    } else if (auto *search = std::get_if<SearchEvent>(&event)) {
        SearchEvent taken = std::move(*search);
        co_await this->search(std::move(taken));
    }
}

QString AdvanceSearchBloc::translate(const QString &key, const QString &fallback) const
{
    return m_services.session.translate(key).value_or(fallback);
}

void AdvanceSearchBloc::log(AnalyticsEventKey key)
{
    m_services.analytics.logEvent(key);
}

LumeqService *AdvanceSearchBloc::renewAiService()
{
    // The old socket is closed before a new one is asked for. Without a factory the result is
    // null.
    dropAiService();
    if (m_services.aiSocket)
        m_aiService = m_services.aiSocket();
    return m_aiService.get();
}

void AdvanceSearchBloc::dropAiService()
{
    // Disconnects explicitly because another holder of the shared pointer could keep the object
    // alive past reset().
    if (m_aiService)
        m_aiService->disconnectSocket();
    m_aiService.reset();
}
