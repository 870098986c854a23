// The Search button: the builder's search (an issue for a key, else the
// list), the JQL tab's and the natural-language tab's.
#include "screens/advance_search_screen/bloc/advance_search_bloc.h"

#include "app/analytics/analytics_manager.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core_widgets/fields/skeletons/field_session.h"
#include "network/app_service/api_failure.h"
#include "network/app_service/api_response.h"
#include "network/app_service/api_service.h"
#include "network/web_socket_manager/lumeq_service.h"
#include "screens/advance_search_screen/bloc/search_prompts.h"
#include "screens/issue_details_screen/issue_details_screens.h"

#include <QUrl>

namespace {

// Serves both as the translation key of the alert text and as the answer that stands for a failure
// in handleAISearch.
const QString lumeqErrorMarker = QStringLiteral("lumeqErrorDescription");

// The answer to the typed key's issue request.
struct KeyProbe
{
    // Stays 0 when the response carries no status code, which searchIssue then reports like any
    // status other than 200.
    int status = 0;
    QString message;
};

} // namespace

QCoro::Task<> AdvanceSearchBloc::search(SearchEvent event)
{
    // A second tap while a search runs does nothing.
    if (m_searchRunning)
        co_return;
    // Set before the first await, so that a second event finds it. Every case ends in a break, so
    // the reset at the end is reached from each of them.
    m_searchRunning = true;
    switch (event.tabController) {
    case 0: {
        // Building the query also fills m_jql, which searchIssue depends on.
        const QString jql = getProjectJql();
        // Either one is enough to go on: a query from the form, or an issue key in the text field.
        if (jql.isEmpty() && typedKey().isEmpty()) {
            // The alert is not awaited, so the search is over as far as m_searchRunning is
            // concerned.
            [[maybe_unused]] auto alert = m_services.dialogs.alertDialogForAdvanced(
                translate(QStringLiteral("alert"), QStringLiteral("Alert")),
                translate(QStringLiteral("fillAtLeastOneField"), QStringLiteral("fill at least one field")));
            break;
        }
        log(AnalyticsEventKey::searchPageSearchButton);
        setSearching(true);
        co_await searchIssue(event.sharedFiles);
        setSearching(false);
        break;
    }
    case 1:
    case 2: {
        const bool naturalLanguage = event.tabController == 1;
        const QString text = naturalLanguage ? event.naturalLanguageText : event.jqlText;
        // Trimming serves the check only; the text is passed on as it was typed.
        if (text.trimmed().isEmpty()) {
            [[maybe_unused]] auto alert = m_services.dialogs.alertDialog(
                translate(QStringLiteral("alert"), QStringLiteral("Alert")),
                naturalLanguage ? translate(QStringLiteral("fillAllRequiredField"), QStringLiteral("Please, fill all required fields"))
                                : translate(QStringLiteral("pleaseEnterJqlStatement"), QStringLiteral("Please, Enter JQL Statement")),
                DialogButtons{QString(), QStringLiteral("ok")});
            break;
        }
        log(naturalLanguage ? AnalyticsEventKey::searchPageNaturalLanguageTab : AnalyticsEventKey::searchPageSearchButton);
        // The event may be moved here because the text was copied out above and the other branch
        // does not run.
        if (naturalLanguage)
            co_await handleAISearch(std::move(event));
        else
            handleSearch(event, text);
        break;
    }
    default:
        break;
    }
    m_searchRunning = false;
}

QCoro::Task<> AdvanceSearchBloc::searchIssue(std::optional<QVariantList> sharedFiles)
{
    const QString key = typedKey();
    // Stays empty both when no key was typed and when the request failed. Either way the search
    // falls back to the list, so text that merely looks like a key can still be searched for.
    std::optional<KeyProbe> probe;
    if (!key.isEmpty()) {
        // The key goes as one path segment: a link's rest cannot reach another path.
        const QString url = m_services.api.currentBaseUrl() + QStringLiteral("/rest/api/2/issue/")
            + QString::fromLatin1(QUrl::toPercentEncoding(key))
            + QStringLiteral("?expand=renderedFields,names,schema,operations&fields=*all&updateHistory=true&properties=*all");
        CallOptions<std::optional<KeyProbe>> options;
        options.className = QStringLiteral("AdvanceSearchBloc");
        // A failure reported by the API becomes an empty probe instead of an error alert.
        options.onErrorCallbackFunction = [](const ApiFailure &) { return std::optional<KeyProbe>(); };
        try {
            const auto answer = co_await m_services.api.get<std::optional<KeyProbe>>(
                url, [](ApiResponse &&response) { return std::optional<KeyProbe>(KeyProbe{response.statusCode.value_or(0), response.statusMessage}); },
                std::move(options));
            if (answer)
                probe = *answer;
        } catch (const std::exception &) {
        }
        // The screen that asked has gone: its result is shown nowhere.
        if (isClosed())
            co_return;
    }
    const bool shared = sharedFiles.has_value();
    if (!probe) {
        // A key was typed, its request failed and the form gives no query: there is nothing to
        // list.
        if (m_jql.isEmpty())
            co_return;
        log(AnalyticsEventKey::searchPageSearchButton);
        // The pages are popped first only without shared files and off the large desktop. With
        // shared files the pages below stay where they are.
        openList(m_jql, shared ? QStringLiteral("Advanced Search") : translate(QStringLiteral("advancedSearch"), QStringLiteral("Advanced Search")),
                 !shared && !m_isDesktopLarge, sharedFiles);
        co_return;
    }
    // The site did answer, but not with the issue, so its message is shown and no list is opened.
    if (probe->status != 200) {
        [[maybe_unused]] auto alert = m_services.dialogs.alertDialog(translate(QStringLiteral("alert"), QStringLiteral("Alert")),
                                                                     QStringLiteral("Error ") + probe->message,
                                                                     DialogButtons{QString(), QStringLiteral("ok")});
        co_return;
    }
    // A found key combined with other criteria still means a list. With ABC-12 alone the issue
    // opens; with ABC-12 and a chosen project the list for m_jql does.
    if (builderHasCriteria()) {
        openList(m_jql, QStringLiteral("Advanced Search"), false, sharedFiles);
        co_return;
    }
    // The key is shown in upper case whatever was typed: abc-12 becomes ABC-12.
    ResultView details{issueDetailsScreen, {{QStringLiteral("issueKey"), key.toUpper()}}};
    // The typed key's issue takes the shared files as a picked one does.
    if (shared && !sharedFiles->isEmpty())
        details.arguments.insert(QStringLiteral("sharedFiles"), *sharedFiles);
    if (!m_isDesktopLarge) {
        m_services.navigator.push(details.screen, details.arguments);
        co_return;
    }
    // The state is saved before the loading state replaces it, because it holds the form's data.
    // It comes back last with the issue's details as its result, and search() then clears its
    // searching flag.
    AdvanceSearchState previous = state();
    emitWith(std::nullopt, true);
    emit(LoadingSearchIssue{{std::nullopt, true}});
    std::visit([&](auto &shown) { shown.resultView = details; }, previous);
    emit(std::move(previous));
}

void AdvanceSearchBloc::handleSearch(const SearchEvent &event, const QString &jql)
{
    const bool shared = event.sharedFiles.has_value();
    const QString title = shared ? QStringLiteral("Advanced Search") : translate(QStringLiteral("advancedSearch"), QStringLiteral("Advanced Search"));
    // Only the large desktop shows its result beside the form, so only there are the old result
    // cleared and the searching flag shown. openList keeps that flag, and it is cleared after the
    // call.
    if (m_isDesktopLarge)
        emitWith(std::nullopt, true);
    openList(jql, title, false, event.sharedFiles);
    if (m_isDesktopLarge)
        setSearching(false);
}

QCoro::Task<> AdvanceSearchBloc::handleAISearch(SearchEvent event)
{
    const QString text = event.naturalLanguageText;
    // Off the cloud no assistant is asked: the text goes to the list as JQL, exactly as typed.
    if (!m_services.session.isCloud()) {
        handleSearch(event, text);
        co_return;
    }
    setSearching(true);
    // Starting from the marker lets a missing service and a failed reply end in the same alert
    // without separate checks.
    QString answer = lumeqErrorMarker;
    // The tab's socket, kept alive for this exchange even if the tab is made again meanwhile.
    if (std::shared_ptr<LumeqService> service = m_aiService) {
        const Result<QString> reply = co_await service->sendMessageAndWait(SearchPrompts::naturalLanguageInstruction + text);
        if (isClosed())
            co_return;
        // After trimming, a reply of nothing but white space is empty and is treated as a failure
        // below.
        if (reply.hasValue())
            answer = reply.value().trimmed();
    }
    if (!answer.isEmpty() && answer != lumeqErrorMarker) {
        m_jql = answer;
        // Kept beyond this search: criteria() hands it to the next query built from the form.
        m_naturalLanguageJql = answer;
        handleSearch(event, answer);
        setSearching(false);
        co_return;
    }
    // The flag is cleared before the alert is raised, so the form does not show a running search
    // behind it.
    setSearching(false);
    [[maybe_unused]] auto alert = m_services.dialogs.alertDialogForAdvanced(
        translate(QStringLiteral("alert"), QStringLiteral("Alert")),
        translate(lumeqErrorMarker, QStringLiteral("It seems like either the API key is missing or Lumeq is not enabled. "
                                                   "Please check the API key and issue key and try again.")));
}
