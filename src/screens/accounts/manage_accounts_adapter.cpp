#include "screens/accounts/manage_accounts_adapter.h"

#include "app/analytics/analytics_manager.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "network/extensions/notifications/push_registration.h"
#include "screens/accounts/accounts_host.h"
#include "screens/accounts/manage_accounts_bloc.h"
#include "screens/accounts/manage_accounts_services.h"

#include <QPointer>
#include <QQmlEngine>
#include <QVariantList>

#include <algorithm>

namespace {

const QList<User> &usersOfState(const ManageAccountsState &state)
{
    static const QList<User> none;
    if (const auto *loaded = std::get_if<ManageAccountsUsersLoaded>(&state))
        return loaded->users;
    if (const auto *switching = std::get_if<ManageAccountsSwitchLoading>(&state))
        return switching->users;
    return none;
}

QString accountsStateKind(const ManageAccountsState &state)
{
    static const char *const names[] = {"Initial", "Loading", "UsersLoaded", "SwitchLoading", "Error"};
    return QString::fromLatin1(names[state.index()]);
}

// Runs a step of a switch whose failure does not stop the switch.
template<typename T>
QCoro::Task<> accountsStepSettled(QCoro::Task<T> step)
{
    try {
        co_await std::move(step);
    } catch (const std::exception &) {
    }
}

// The confirm button of the delete alert deletes the account, if the screen is still there.
QCoro::Task<> deleteWhenConfirmed(QPointer<ManageAccountsAdapter> screen, QCoro::Task<Dialogs::Answer> answer,
                                  User user)
{
    const Dialogs::Answer given = co_await std::move(answer);
    if (screen && given == Dialogs::Answer::Submitted)
        co_await screen->deleteAccount(std::move(user));
}

} // namespace

const QString ManageAccountsAdapter::urlScreen = QStringLiteral("url");
const QString ManageAccountsAdapter::callerName = QStringLiteral("ManageAccountsScreen");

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
    m_bloc = std::make_unique<ManageAccountsBloc>(services.database);
    follow(*m_bloc, [this](const ManageAccountsState &state) { return viewOf(state); });
    connect(m_bloc.get(), &BlocBase::stateChanged, this, [this] { react(m_bloc->state()); });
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
    for (const User &user : users)
        if (hostFilter.isEmpty() || user.baseUrl.value_or(QString()).contains(hostFilter))
            shown << user;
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
    for (const User &user : listed(usersOfState(state), m_hostFilter)) {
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
    if (loaded && loaded->users.isEmpty())
        m_services->navigator.reset(urlScreen, {{QStringLiteral("showBackButton"), false}});
}

std::optional<User> ManageAccountsAdapter::listedAt(int row) const
{
    const QList<User> shown = listed(usersOfState(m_bloc->state()), m_hostFilter);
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
    [[maybe_unused]] auto change = switchAccountTo(*user);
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
    QCoro::Task<Dialogs::Answer> answer = m_services->dialogs.alertDialog(title, message);
    [[maybe_unused]] auto ask = deleteWhenConfirmed(QPointer<ManageAccountsAdapter>(this), std::move(answer), *user);
}

QCoro::Task<> ManageAccountsAdapter::clearCreateChoices()
{
    SharedPreferenceWrapper &preferences = m_services->preferences;
    QCoro::Task<> project = preferences.setRecentProject(QString());
    QCoro::Task<> issueType = preferences.setRecentIssueType(QString());
    QCoro::Task<> locations = preferences.setLocationFields({});
    co_await accountsStepSettled(std::move(project));
    co_await accountsStepSettled(std::move(issueType));
    co_await accountsStepSettled(std::move(locations));
}

void ManageAccountsAdapter::addAccount()
{
    [[maybe_unused]] auto clear = clearCreateChoices();
    m_services->navigator.push(urlScreen, {{QStringLiteral("showBackButton"), true}});
}

void ManageAccountsAdapter::back()
{
    m_services->navigator.replace(QStringLiteral("home"), {{QStringLiteral("page"), QStringLiteral("Settings")}});
}

bool ManageAccountsAdapter::systemBack()
{
    if (!showsBackButton())
        return false;
    back();
    return true;
}

QCoro::Task<> ManageAccountsAdapter::switchAccountTo(User user)
{
    QPointer<ManageAccountsAdapter> self(this);
    ManageAccountsServices &services = *m_services;
    const auto *loaded = std::get_if<ManageAccountsUsersLoaded>(&m_bloc->state());
    if (!loaded)
        co_return;
    const ManageAccountsUsersLoaded before = *loaded;
    m_bloc->add(SetManageAccountState{ManageAccountsSwitchLoading{user, before.users}});
    // Whether the user wants push, read before the unregistration clears the mark.
    const bool wantsPush = co_await services.preferences.getRegistrationToPush();
    // The unregistration takes the previous account before the activation replaces it.
    QCoro::Task<bool> unregister = services.push.unregisterFromNotification(callerName);
    QCoro::Task<> activate = services.host.setActiveUser(user);
    co_await accountsStepSettled(std::move(unregister));
    co_await accountsStepSettled(std::move(activate));
    if (wantsPush) {
        QCoro::Task<bool> registration = services.push.addOnRegisterForPushNotifications(callerName);
        co_await accountsStepSettled(std::move(registration));
    }
    services.host.readUser();
    if (self)
        m_bloc->add(SetManageAccountState{before});
    services.host.showRootView();
}

QCoro::Task<> ManageAccountsAdapter::deleteAccount(User user)
{
    QPointer<ManageAccountsAdapter> self(this);
    ManageAccountsServices &services = *m_services;
    const std::optional<User> active = services.host.activeAccount();
    const bool wasActive = active && active->userId == user.userId;
    // Only the active account is registered for push: its registration goes with it.
    if (wasActive) {
        QCoro::Task<bool> unregister = services.push.unregisterFromNotification(callerName);
        co_await accountsStepSettled(std::move(unregister));
    }
    QCoro::Task<> clear = clearCreateChoices();
    if (wasActive) {
        HomePageSelectionValues values;
        values.title = QStringLiteral("assignedToMe");
        values.jql = QStringLiteral("assignee = currentUser() order by CreatedDate DESC");
        values.showProjectQueues = false;
        QCoro::Task<> home = services.preferences.setHomePageSelections(QStringLiteral("assignedToMe"), values);
        co_await accountsStepSettled(std::move(home));
    }
    co_await std::move(clear);
    if (!self)
        co_return;
    // The account's own settings go with it; the accounts that stay keep theirs.
    QList<User> others = usersOfState(m_bloc->state());
    others.removeIf([&user](const User &other) { return other.userId == user.userId; });
    QCoro::Task<> keys = services.preferences.removeAccountKeys(user, others);
    co_await accountsStepSettled(std::move(keys));
    if (!self)
        co_return;
    m_bloc->add(DeleteUser{user});
    if (!wasActive)
        co_return;
    m_bloc->add(HideBackBtn{});
    QCoro::Task<bool> signedOut = services.preferences.setIsLoggedIn(false);
    co_await accountsStepSettled(std::move(signedOut));
    services.host.readUser();
}
