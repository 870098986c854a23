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

#include <QUrl>

namespace {

using Kind = JiraLinkTarget::Kind;


const boost::json::object *boardWithId(const boost::json::array &views, qint64 id)
{
    for (const boost::json::value &view : views) {
        const boost::json::object *board = view.if_object();
        const boost::json::value *boardId = board ? board->if_contains("id") : nullptr;
        if (boardId && boardId->is_int64() && boardId->get_int64() == id)
            return board;
    }
    return nullptr;
}

QString stringAt(const boost::json::object &object, std::string_view key)
{
    const boost::json::value *value = object.if_contains(key);
    return value && value->is_string() ? QString::fromStdString(std::string(value->get_string())) : QString();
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
    switch (target.kind) {
    case Kind::Nothing: break;
    case Kind::OtherSite: co_await offerAccountSwitch(text, target.text); break;
    case Kind::IssueList: openIssueList(target.text, target.jql); break;
    case Kind::Board: co_await openBoard(target.id, false); break;
    case Kind::Backlog: co_await openBoard(target.id, true); break;
    case Kind::Dashboard: co_await openDashboard(target.text); break;
    case Kind::SavedFilter: co_await openSavedFilter(target.id); break;
    case Kind::Issue: co_await searchIssue(target.text); break;
    }
}

void JiraLinkNavigator::openIssueList(const QString &title, const QString &jql)
{
    m_services.navigator.push(issue_list_screens::listScreenFor(m_services.navigator),
                              {{QStringLiteral("title"), title}, {QStringLiteral("jql"), jql}});
}

QCoro::Task<> JiraLinkNavigator::openBoard(qint64 id, bool backlog)
{
    const Result<model::ListOfBoardsResponse> boards = co_await m_services.boards.getBoards();
    if (boards.isError())
        co_return;
    const boost::json::object *board = boardWithId(boards.value().views, id);
    if (!board)
        co_return;
    QVariantMap arguments{{QStringLiteral("boardId"), id},
                          {QStringLiteral("name"), stringAt(*board, "name")},
                          {QStringLiteral("isPushed"), true}};
    if (!backlog) {
        const boost::json::value *sprints = board->if_contains("sprintSupportEnabled");
        arguments.insert(QStringLiteral("type"), sprints && sprints->is_bool() && sprints->get_bool()
                                                     ? QStringLiteral("scrum")
                                                     : QStringLiteral("kanban"));
    }
    m_services.navigator.push(backlog ? HomePageScreens::backlogView : HomePageScreens::boardView, arguments);
}

QCoro::Task<> JiraLinkNavigator::openDashboard(QString id)
{
    const Result<QList<model::DashboardsModel>> dashboards = co_await m_services.dashboards.getDashboards();
    if (dashboards.isError())
        co_return;
    for (const model::DashboardsModel &dashboard : dashboards.value()) {
        if (dashboard.id.value_or(QString()) != id)
            continue;
        m_services.home.add(SetHomeScreen{HomePages::fresh(
            HomePageScreens::dashboardWebView, {{QStringLiteral("title"), dashboard.name.value_or(QString())},
                                                {QStringLiteral("viewUrl"), dashboard.view.value_or(QString())}})});
        co_return;
    }
}

QCoro::Task<> JiraLinkNavigator::openSavedFilter(qint64 id)
{
    const QString filterId = QString::number(id);
    const Result<model::SingleFilter> filter = co_await m_services.filters.getFilterData(filterId);
    if (filter.isError()) {
        m_services.toasts.show(filter.error().message, Toasts::Kind::Error);
        co_return;
    }
    openIssueList(filter.value().name.value_or(QString()), filter.value().jql.value_or(QString()));
}

QCoro::Task<> JiraLinkNavigator::searchIssue(QString key)
{
    const std::optional<User> user = m_services.currentUser();
    const QString base = user ? user->baseUrl.value_or(QString()) : QString();
    // The key is one path segment, whatever it holds.
    QUrl url(base + QStringLiteral("/rest/api/2/issue/"));
    url.setPath(url.path() + QString::fromLatin1(QUrl::toPercentEncoding(key)), QUrl::TolerantMode);
    url.setQuery(QStringLiteral("expand=renderedFields,names,schema,operations&fields=*all&updateHistory=true&properties=*all"));
    const QString address = url.toString(QUrl::FullyEncoded);
    const SuccessCallback<bool> onSuccess = [](const ApiResponse &) { return true; };
    const std::optional<bool> found = co_await m_services.api.get<bool>(address, onSuccess);
    if (found.value_or(false)) {
        m_services.navigator.push(QStringLiteral("issueDetails"), {{QStringLiteral("issueKey"), key.toUpper()}});
        co_return;
    }
    m_services.toasts.show(m_services.translate(QStringLiteral("noValidQrCode"), QStringLiteral("No valid QR code Detected")),
                           Toasts::Kind::Error);
}

QCoro::Task<> JiraLinkNavigator::offerAccountSwitch(QString text, QString host)
{
    const QString title = m_services.translate(QStringLiteral("alert"), QStringLiteral("Alert"));
    const QString message = m_services.translate(
        QStringLiteral("differentInstance"), QStringLiteral("Different instance please try to login with the correct instance"));
    const DialogButtons buttons{QStringLiteral("cancel"), QStringLiteral("switchAccount")};
    const Dialogs::Answer answer = co_await m_services.dialogs.alertDialog(title, message, buttons);
    if (answer != Dialogs::Answer::Submitted)
        co_return;
    const std::optional<qint64> accountBefore = m_services.currentUser() ? m_services.currentUser()->userId : std::nullopt;
    // The new home shell runs the link again once another account is active.
    m_services.context.setOnSwitched([this, text, accountBefore] {
        const std::optional<User> now = m_services.currentUser();
        if (now && now->userId != accountBefore)
            [[maybe_unused]] auto rerun = navigateToShareText(text);
    });
    m_services.navigator.replace(QStringLiteral("accountList"),
                                 {{QStringLiteral("hostFilter"), host}, {QStringLiteral("canGoBack"), true}});
}
