/*
 * Turns the bloc's states into the view data the accounts page shows, and the page's taps into
 * bloc tasks or navigation. Both ways of building it go through start(), which makes the bloc and
 * requests the accounts; the services and bloc pointers are null until then. Each state passes
 * through viewOf() for display and react() for the empty-list case. Row numbers coming back from
 * the page are resolved by listedAt() with the same filter and sort that produced the rows.
 */
#include "screens/accounts/manage_accounts_adapter.h"

#include "app/analytics/analytics_manager.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "screens/accounts/manage_accounts_bloc.h"
#include "screens/accounts/manage_accounts_services.h"

#include <QQmlEngine>
#include <QVariantList>

#include <algorithm>

namespace {

QString accountsStateKind(const ManageAccountsState &state)
{
    // Indexed by the variant's active alternative, so the order must match ManageAccountsState: a
    // loaded list has index 2 and gives "UsersLoaded". An alternative added or moved there needs
    // the same change here.
    static const char *const names[] = {"Initial", "Loading", "UsersLoaded", "SwitchLoading", "Error"};
    return QString::fromLatin1(names[state.index()]);
}

} // namespace

const QString ManageAccountsAdapter::urlScreen = QStringLiteral("url");

ManageAccountsAdapter::ManageAccountsAdapter(QObject *parent)
    : BlocAdapter(parent)
{
}

ManageAccountsAdapter::ManageAccountsAdapter(ManageAccountsServices &services, bool canGoBack, QString hostFilter,
                                             QObject *parent)
    : BlocAdapter(parent)
    , m_canGoBack(canGoBack)
    , m_hostFilter(std::move(hostFilter))
{
    start(services);
}

ManageAccountsAdapter::~ManageAccountsAdapter() = default;

void ManageAccountsAdapter::componentComplete()
{
    if (QQmlEngine *engine = qmlEngine(this))
        start(*scopeOf(engine).get<ManageAccountsServices>());
}

void ManageAccountsAdapter::start(ManageAccountsServices &services)
{
    m_services = &services;
    m_bloc = makeBloc<ManageAccountsBloc>(services);
    follow(*m_bloc, [this](const ManageAccountsState &state) { return viewOf(state); });
    connect(m_bloc.get(), &BlocBase::stateChanged, this, [this] { react(m_bloc->state()); });
    // Added once the view and react() are hooked up, so neither misses a state this request
    // causes.
    m_bloc->add(RequestAllUsers{});
}

void ManageAccountsAdapter::setCanGoBack(bool canGoBack)
{
    if (m_canGoBack == canGoBack)
        return;
    m_canGoBack = canGoBack;
    Q_EMIT optionsChanged();
}

void ManageAccountsAdapter::setHostFilter(const QString &hostFilter)
{
    if (m_hostFilter == hostFilter)
        return;
    m_hostFilter = hostFilter;
    Q_EMIT optionsChanged();
}

QList<User> ManageAccountsAdapter::listed(const QList<User> &users, const QString &hostFilter)
{
    QList<User> shown;
    // The match is case-sensitive and looks only at the base URL, even for a row that displays a
    // custom domain. An account without a base URL passes only when the filter is empty.
    for (const User &user : users)
        if (hostFilter.isEmpty() || user.baseUrl.value_or(QString()).contains(hostFilter))
            shown << user;
    // Newest first; an account without a date compares as an invalid QDateTime, earlier than any
    // valid one, and lands at the end. Stable sorting keeps equal dates in their incoming order,
    // so the same list gives the same row numbers each time.
    std::stable_sort(shown.begin(), shown.end(), [](const User &a, const User &b) {
        return a.timeDate.value_or(QDateTime()) > b.timeDate.value_or(QDateTime());
    });
    return shown;
}

bool ManageAccountsAdapter::showsBackButton() const
{
    const auto *loaded = m_bloc ? std::get_if<ManageAccountsUsersLoaded>(&m_bloc->state()) : nullptr;
    return loaded && loaded->showBackButton && m_canGoBack;
}

StateView ManageAccountsAdapter::viewOf(const ManageAccountsState &state) const
{
    const auto *switching = std::get_if<ManageAccountsSwitchLoading>(&state);
    QVariantList rows;
    for (const User &user : listed(usersOf(state), m_hostFilter)) {
        // An empty custom domain counts the same as a missing one: the site falls back to the base
        // URL.
        const QString domain = user.cloudCustomDomainUrl.value_or(QString());
        rows.append(QVariantMap{
            {QStringLiteral("email"), user.emailAddress.value_or(QString())},
            {QStringLiteral("site"), domain.isEmpty() ? user.baseUrl.value_or(QString()) : domain},
            {QStringLiteral("avatarUrl"), user.avatarURL.value_or(QString())},
            {QStringLiteral("switching"), switching && switching->user.userId == user.userId},
        });
    }
    const auto *error = std::get_if<ManageAccountsError>(&state);
    const auto *loaded = std::get_if<ManageAccountsUsersLoaded>(&state);
    return StateView{accountsStateKind(state),
                     {{QStringLiteral("rows"), rows},
                      {QStringLiteral("showBackButton"), loaded && loaded->showBackButton && m_canGoBack},
                      {QStringLiteral("message"), error ? error->message : QString()}}};
}

void ManageAccountsAdapter::react(const ManageAccountsState &state)
{
    // The last account gone: start again as on a first login.
    const auto *loaded = std::get_if<ManageAccountsUsersLoaded>(&state);
    // Tests the unfiltered list: a host filter that hides every account does not trigger the
    // reset.
    if (loaded && loaded->users.isEmpty())
        m_services->navigator.reset(urlScreen, {{QStringLiteral("showBackButton"), false}});
}

std::optional<User> ManageAccountsAdapter::listedAt(int row) const
{
    // Works from the state at the time of the call. With accounts dated May, July and June and no
    // filter, row 1 is the June one; row 3 or -1 gives nullopt.
    const QList<User> shown = listed(usersOf(m_bloc->state()), m_hostFilter);
    if (row < 0 || row >= shown.size())
        return std::nullopt;
    return shown.at(row);
}

void ManageAccountsAdapter::pageShown()
{
    m_services->analytics.logEvent(AnalyticsEventKey::manageAccountsPage);
}

void ManageAccountsAdapter::tapRow(int row)
{
    // During a switch the rows are still listed and listedAt() would find them, so this check is
    // what makes a further tap do nothing.
    if (!std::holds_alternative<ManageAccountsUsersLoaded>(m_bloc->state()))
        return;
    const std::optional<User> user = listedAt(row);
    if (!user)
        return;
    if (!user->isLoggedIn) {
        m_services->navigator.push(urlScreen, {{QStringLiteral("showBackButton"), true},
                                               {QStringLiteral("baseUrl"), user->baseUrl.value_or(QString())},
                                               {QStringLiteral("username"), user->username.value_or(QString())}});
        return;
    }
    // The bloc counts the switch: it ends there also after the screen has gone.
    m_bloc->switchAccountTo(*user);
}

void ManageAccountsAdapter::deleteRow(int row)
{
    if (!std::holds_alternative<ManageAccountsUsersLoaded>(m_bloc->state()))
        return;
    const std::optional<User> user = listedAt(row);
    if (!user)
        return;
    const QString title = m_services->translate(QStringLiteral("alert"), QStringLiteral("Alert"));
    // The question names the account: its e-mail address and its site.
    const QVariantMap shown = viewOf(m_bloc->state()).data.value(QStringLiteral("rows")).toList().value(row).toMap();
    const QString message = m_services->translate(QStringLiteral("confirmDeleteAccount"),
                                                  QStringLiteral("Are you sure you want to delete this account?"))
                            + QStringLiteral("\n\n") + shown.value(QStringLiteral("email")).toString()
                            + QLatin1Char('\n') + shown.value(QStringLiteral("site")).toString();
    // The user was copied before the dialog opens, so a list that changes while the question is up
    // cannot shift the deletion to another account. The bloc deletes only on a Submitted answer.
    QCoro::Task<Dialogs::Answer> answer = m_services->dialogs.alertDialog(title, message);
    m_bloc->deleteWhenConfirmed(std::move(answer), *user);
}

void ManageAccountsAdapter::addAccount()
{
    // Not awaited: the push happens without waiting for the choices to be cleared.
    m_bloc->clearCreateChoices();
    m_services->navigator.push(urlScreen, {{QStringLiteral("showBackButton"), true}});
}

void ManageAccountsAdapter::back()
{
    m_services->navigator.replace(QStringLiteral("home"), {{QStringLiteral("page"), QStringLiteral("Settings")}});
}

bool ManageAccountsAdapter::systemBack()
{
    // back() itself checks nothing, so the condition for offering it is tested here.
    if (!showsBackButton())
        return false;
    back();
    return true;
}

QCoro::Task<> ManageAccountsAdapter::switchAccountTo(User user)
{
    return m_bloc->switchAccountTo(std::move(user));
}

QCoro::Task<> ManageAccountsAdapter::deleteAccount(User user)
{
    return m_bloc->deleteAccount(std::move(user));
}
