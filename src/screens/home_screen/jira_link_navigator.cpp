/*
 * Turns a link's text into a page, a message or an account switch. JiraLinkRules first names a
 * target without any request; targetAction then does the lookup that target needs and returns a
 * LinkAction, which navigateToShareText runs through `m_tasks` once it is ready. An empty action
 * means there is nothing to open. A link into another site skips the lookups: it asks first, then
 * switchAccountFor leaves a callback in the home context that follows the same text again under
 * the new account.
 */
#include "screens/home_screen/jira_link_navigator.h"

#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "network/app_service/api_service.h"
#include "network/extensions/boards/boards_api_calls.h"
#include "network/extensions/filters/dashboards_api_calls.h"
#include "network/extensions/filters/filters_api_calls.h"
#include "screens/home_screen/home_context.h"
#include "screens/home_screen/home_screen_bloc.h"
#include "screens/home_screen/jira_link_services.h"
#include "screens/issues_list_screen/issue_list_screens.h"
#include "screens/qr_scanner/qr_scanner_screens.h"

#include <QUrl>

#include <algorithm>
#include <functional>

namespace {

using Kind = JiraLinkTarget::Kind;

// The pointer leads into the caller's list, so it is valid only while that list lives unchanged;
// null when no view has the id.
const model::board_list::Views *boardWithId(const QList<model::board_list::Views> &views, qint64 id)
{
    const auto found = std::find_if(views.begin(), views.end(), [id](const auto &view) { return view.id == id; });
    return found == views.end() ? nullptr : &*found;
}


// What a link leads to once its lookups have answered: run only while the
// navigator is there, so a late answer opens nothing.
using LinkAction = std::function<void()>;

void openIssueList(JiraLinkServices &services, const QString &title, const QString &jql)
{
    services.navigator.push(issue_list_screens::listScreenFor(services.navigator),
                            {{QStringLiteral("title"), title}, {QStringLiteral("jql"), jql}});
}

// A failed request and an id that is not in the list both give an empty action, so neither shows a
// message.
QCoro::Task<LinkAction> boardAction(JiraLinkServices &services, qint64 id, bool backlog)
{
    const Result<model::ListOfBoardsResponse> boards = co_await services.boards.getBoards();
    if (boards.isError())
        co_return LinkAction{};
    const model::board_list::Views *board = boardWithId(boards.value().views, id);
    if (!board)
        co_return LinkAction{};
    QVariantMap arguments{{QStringLiteral("boardId"), id},
                          {QStringLiteral("name"), board->name.value_or(QString())},
                          {QStringLiteral("isPushed"), true}};
    // Only the board view is given a type; a board that is not scrum is passed as kanban.
    if (!backlog) {
        arguments.insert(QStringLiteral("type"), board->boardType() == model::BoardType::scrum ? QStringLiteral("scrum")
                                                                                              : QStringLiteral("kanban"));
    }
    // The arguments are copied into the action because it runs after this coroutine has ended,
    // when the board list is gone. `services` is held by reference and must outlive the action.
    co_return [&services, backlog, arguments] {
        services.navigator.push(backlog ? HomePageScreens::backlogView : HomePageScreens::boardView, arguments);
    };
}

QCoro::Task<LinkAction> dashboardAction(JiraLinkServices &services, QString id)
{
    const Result<QList<model::DashboardsModel>> dashboards = co_await services.dashboards.getDashboards();
    if (dashboards.isError())
        co_return LinkAction{};
    // Ids are compared as strings, and the first match ends the search.
    for (const model::DashboardsModel &dashboard : dashboards.value()) {
        if (dashboard.id.value_or(QString()) != id)
            continue;
        const HomePage page = HomePages::fresh(
            HomePageScreens::dashboardWebView, {{QStringLiteral("title"), dashboard.name.value_or(QString())},
                                                {QStringLiteral("viewUrl"), dashboard.view.value_or(QString())}});
        // A dashboard is not pushed like the other pages: it is sent to the home bloc as the new
        // Home page.
        co_return [&services, page] { services.home.add(SetHomeScreen{page}); };
    }
    co_return LinkAction{};
}

QCoro::Task<LinkAction> savedFilterAction(JiraLinkServices &services, qint64 id)
{
    const Result<model::SingleFilter> filter = co_await services.filters.getFilterData(QString::number(id));
    // Unlike a board or dashboard lookup, a failure here is shown to the person, with the
    // request's own message.
    if (filter.isError())
        co_return [&services, message = filter.error().message] { services.toasts.show(message, Toasts::Kind::Error); };
    co_return [&services, title = filter.value().name.value_or(QString()), jql = filter.value().jql.value_or(QString())] {
        openIssueList(services, title, jql);
    };
}

// Asks the site for the issue before opening it, because the last rule in JiraLinkRules takes
// nearly any last path piece for a key.
QCoro::Task<LinkAction> issueAction(JiraLinkServices &services, QString key)
{
    const std::optional<User> user = services.currentUser();
    const QString base = user ? user->baseUrl.value_or(QString()) : QString();
    // The key is one path segment, whatever it holds.
    QUrl url(base + QStringLiteral("/rest/api/2/issue/"));
    // Encoding turns a slash in the key into %2F, so `A/B` stays one segment. Tolerant mode reads
    // that as an escape instead of encoding its percent sign a second time.
    url.setPath(url.path() + QString::fromLatin1(QUrl::toPercentEncoding(key)), QUrl::TolerantMode);
    url.setQuery(QStringLiteral("expand=renderedFields,names,schema,operations&fields=*all&updateHistory=true&properties=*all"));
    const QString address = url.toString(QUrl::FullyEncoded);
    const SuccessCallback<bool> onSuccess = [](const ApiResponse &) { return true; };
    // The callback ignores the body, as only success counts here. An empty result is treated like
    // a missing issue and leads to the toast below.
    const std::optional<bool> found = co_await services.api.get<bool>(address, onSuccess);
    // The key is raised to upper case for the details screen, so a link ending in abc-12 opens
    // ABC-12.
    if (found.value_or(false))
        co_return [&services, key = key.toUpper()] {
            services.navigator.push(QStringLiteral("issueDetails"), {{QStringLiteral("issueKey"), key}});
        };
    co_return [&services] {
        services.toasts.show(services.translate(QStringLiteral("noValidQrCode"), QStringLiteral("No valid QR code Detected")),
                             Toasts::Kind::Error);
    };
}

QCoro::Task<LinkAction> targetAction(JiraLinkServices &services, JiraLinkTarget target)
{
    // OtherSite is handled by navigateToShareText before this point; here it shares the empty
    // action with Nothing.
    switch (target.kind) {
    case Kind::Nothing:
    case Kind::OtherSite: break;
    case Kind::IssueList:
        co_return [&services, title = target.text, jql = target.jql] { openIssueList(services, title, jql); };
    case Kind::Board: co_return co_await boardAction(services, target.id, false);
    case Kind::Backlog: co_return co_await boardAction(services, target.id, true);
    case Kind::Dashboard: co_return co_await dashboardAction(services, target.text);
    case Kind::SavedFilter: co_return co_await savedFilterAction(services, target.id);
    case Kind::Issue: co_return co_await issueAction(services, target.text);
    }
    co_return LinkAction{};
}

// Whether the person chose to switch to an account of the link's site.
QCoro::Task<bool> switchChosen(JiraLinkServices &services)
{
    const QString title = services.translate(QStringLiteral("alert"), QStringLiteral("Alert"));
    const QString message = services.translate(
        QStringLiteral("differentInstance"), QStringLiteral("Different instance please try to login with the correct instance"));
    const DialogButtons buttons{QStringLiteral("cancel"), QStringLiteral("switchAccount")};
    // Any answer other than Submitted counts as a refusal.
    co_return co_await services.dialogs.alertDialog(title, message, buttons) == Dialogs::Answer::Submitted;
}

} // namespace

JiraLinkNavigator::JiraLinkNavigator(JiraLinkServices &services)
    : m_services(services)
{
}

QList<QUrl> JiraLinkNavigator::siteAddresses(const std::optional<User> &user)
{
    if (!user)
        return {};
    // A user without a base URL adds an empty address, which LinkOrigin::ofSite reports as
    // Unreadable, so it matches no link.
    QList<QUrl> sites{QUrl(user->baseUrl.value_or(QString()))};
    if (user->cloudCustomDomainUrl && !user->cloudCustomDomainUrl->isEmpty())
        sites << QUrl(*user->cloudCustomDomainUrl);
    return sites;
}

QStringList JiraLinkNavigator::siteHosts(const std::optional<User> &user)
{
    QStringList hosts;
    for (const QUrl &site : siteAddresses(user))
        hosts << site.host();
    return hosts;
}

QCoro::Task<> JiraLinkNavigator::navigateToShareText(QString text)
{
    const JiraLinkTarget target = JiraLinkRules::resolve(text, siteAddresses(m_services.currentUser()));
    if (target.kind == Kind::OtherSite) {
        // The text and host are captured by value because the dialog is answered after this
        // function has returned.
        return m_tasks.run(switchChosen(m_services), [this, text, host = target.text](bool chosen) {
            if (chosen)
                switchAccountFor(text, host);
        });
    }
    // This function is no coroutine, so its locals end on return; targetAction takes the target by
    // value to keep its own copy while it waits.
    return m_tasks.run(targetAction(m_services, target), [](const LinkAction &action) {
        if (action)
            action();
    });
}

QCoro::Task<> JiraLinkNavigator::followScannedCode()
{
    return m_tasks.run(qr_scanner_screens::scan(m_services.navigator), [this](const QString &link) {
        // An empty scan result opens nothing. The inner task is not awaited, so followScannedCode
        // can complete before the scanned link's page is open.
        if (!link.isEmpty())
            navigateToShareText(link);
    });
}

void JiraLinkNavigator::switchAccountFor(const QString &text, const QString &host)
{
    // The id is read now, before the switch, so that the callback can tell a new account from the
    // old one. Choosing the same account again follows nothing.
    const std::optional<qint64> accountBefore = m_services.currentUser() ? m_services.currentUser()->userId : std::nullopt;
    // The new home shell runs the link again once another account is active.
    m_services.context.setOnSwitched([this, text, accountBefore] {
        const std::optional<User> now = m_services.currentUser();
        if (now && now->userId != accountBefore)
            navigateToShareText(text);
    });
    // The callback is already in place when the account list, narrowed to the link's host, takes
    // the top screen's position.
    m_services.navigator.replace(QStringLiteral("accountList"),
                                 {{QStringLiteral("hostFilter"), host}, {QStringLiteral("canGoBack"), true}});
}
