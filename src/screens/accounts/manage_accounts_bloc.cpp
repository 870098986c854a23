#include "screens/accounts/manage_accounts_bloc.h"

#include "local_data/preferences/shared_preference_wrapper.h"
#include "local_data/sqlite/app_database.h"
#include "network/extensions/notifications/push_registration.h"
#include "screens/accounts/accounts_host.h"
#include "screens/accounts/manage_accounts_services.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcManageAccounts, "trelliq.accounts.screen")

namespace {

// Runs a step whose failure does not stop the task it belongs to.
template<typename T>
QCoro::Task<> accountsStepSettled(QCoro::Task<T> step)
{
    try {
        co_await std::move(step);
    } catch (const std::exception &error) {
        qCWarning(lcManageAccounts) << "a step failed:" << error.what();
    }
}

// The push choice of the account active now; one that cannot be read is no.
QCoro::Task<bool> accountsWantsPush(SharedPreferenceWrapper &preferences)
{
    try {
        co_return co_await preferences.getRegistrationToPush();
    } catch (const std::exception &error) {
        qCWarning(lcManageAccounts) << "the push choice could not be read:" << error.what();
        co_return false;
    }
}

} // namespace

const QString ManageAccountsBloc::callerName = QStringLiteral("ManageAccountsScreen");

ManageAccountsBloc::ManageAccountsBloc(ManageAccountsServices &services)
    : Bloc(ManageAccountsInitial{})
    , m_services(services)
{
}

ManageAccountsBloc::~ManageAccountsBloc() = default;

QCoro::Task<> ManageAccountsBloc::onEvent(ManageAccountsEvent event)
{
    if (std::holds_alternative<RequestAllUsers>(event) || std::holds_alternative<HideBackBtn>(event)) {
        listUsers(std::holds_alternative<RequestAllUsers>(event));
    } else if (auto *set = std::get_if<SetManageAccountState>(&event)) {
        emit(set->state);
    } else if (auto *deletion = std::get_if<DeleteUser>(&event)) {
        listUsersWithout();
        // Not waited for: the watched list shows the deletion once it is done.
        [[maybe_unused]] auto removal = run([this, user = deletion->user] { return removeRow(user); });
    }
    co_return;
}

void ManageAccountsBloc::listUsersWithout()
{
    const auto *loaded = std::get_if<ManageAccountsUsersLoaded>(&state());
    listUsers(loaded ? loaded->showBackButton : m_showBackButton);
}

void ManageAccountsBloc::listUsers(bool showBackButton)
{
    emit(ManageAccountsInitial{});
    emit(ManageAccountsLoading{});
    watchUsers(showBackButton);
}

QCoro::Task<> ManageAccountsBloc::removeRow(User user)
{
    // What the account owns goes first, so that no row outlives its account.
    try {
        if (user.userId)
            co_await m_services.database.deleteUserData(*user.userId);
        co_await m_services.database.deleteUser(std::move(user));
    } catch (const std::exception &error) {
        failed(QString::fromUtf8(error.what()));
    }
}

void ManageAccountsBloc::watchUsers(bool showBackButton)
{
    m_showBackButton = showBackButton;
    try {
        m_users = m_services.database.getAllUsers();
    } catch (const std::exception &error) {
        failed(QString::fromUtf8(error.what()));
        return;
    }
    m_users->listen([this](const QList<User> &users) { usersChanged(users); },
                    [this](const QString &message) { failed(message); });
}

void ManageAccountsBloc::usersChanged(const QList<User> &users)
{
    // A switch keeps its spinner while the activation stamps the account's row.
    if (const auto *switching = std::get_if<ManageAccountsSwitchLoading>(&state())) {
        emit(ManageAccountsSwitchLoading{switching->user, users});
        return;
    }
    emit(ManageAccountsUsersLoaded{users, m_showBackButton});
}

void ManageAccountsBloc::failed(const QString &message)
{
    qCWarning(lcManageAccounts) << "the accounts could not be read:" << message;
    emit(ManageAccountsError{message});
}

QCoro::Task<> ManageAccountsBloc::switchAccountTo(User user)
{
    return run([this, user = std::move(user)] { return switchSteps(user); });
}

QCoro::Task<> ManageAccountsBloc::switchSteps(User user)
{
    const auto *loaded = std::get_if<ManageAccountsUsersLoaded>(&state());
    if (!loaded)
        co_return;
    const ManageAccountsUsersLoaded before = *loaded;
    emit(ManageAccountsSwitchLoading{user, before.users});
    // The unregistration takes the previous account before the activation replaces it.
    QCoro::Task<bool> unregister = m_services.push.unregisterFromNotification(callerName);
    QCoro::Task<> activate = m_services.host.setActiveUser(user);
    co_await accountsStepSettled(std::move(unregister));
    co_await accountsStepSettled(std::move(activate));
    // Push follows the choice of the account now active.
    if (co_await accountsWantsPush(m_services.preferences))
        co_await accountsStepSettled(m_services.push.addOnRegisterForPushNotifications(callerName));
    m_services.host.readUser();
    emit(before);
    m_services.host.showRootView();
}

QCoro::Task<> ManageAccountsBloc::clearCreateChoices()
{
    return run([this] { return clearChoices(); });
}

QCoro::Task<> ManageAccountsBloc::clearChoices()
{
    SharedPreferenceWrapper &preferences = m_services.preferences;
    QCoro::Task<> project = preferences.setRecentProject(QString());
    QCoro::Task<> issueType = preferences.setRecentIssueType(QString());
    QCoro::Task<> locations = preferences.setLocationFields({});
    co_await accountsStepSettled(std::move(project));
    co_await accountsStepSettled(std::move(issueType));
    co_await accountsStepSettled(std::move(locations));
}

QCoro::Task<> ManageAccountsBloc::deleteAccount(User user)
{
    return run([this, user = std::move(user)] { return deleteSteps(user); });
}

QCoro::Task<> ManageAccountsBloc::deleteWhenConfirmed(QCoro::Task<Dialogs::Answer> answer, User user)
{
    auto shared = std::make_shared<QCoro::Task<Dialogs::Answer>>(std::move(answer));
    return run([this, shared, user = std::move(user)]() -> QCoro::Task<> {
        const Dialogs::Answer given = co_await std::move(*shared);
        // A screen closed meanwhile took its question with it.
        if (given == Dialogs::Answer::Submitted && !isClosed())
            co_await deleteSteps(user);
    });
}

QCoro::Task<> ManageAccountsBloc::deleteSteps(User user)
{
    ManageAccountsServices &services = m_services;
    const std::optional<User> active = services.host.activeAccount();
    const bool wasActive = active && active->userId == user.userId;
    // Only the active account is registered for push: its registration goes with it.
    if (wasActive)
        co_await accountsStepSettled(services.push.unregisterFromNotification(callerName));
    QCoro::Task<> clear = clearChoices();
    if (wasActive) {
        HomePageSelectionValues values;
        values.title = QStringLiteral("assignedToMe");
        values.jql = QStringLiteral("assignee = currentUser() order by CreatedDate DESC");
        values.showProjectQueues = false;
        co_await accountsStepSettled(
            services.preferences.setHomePageSelections(QStringLiteral("assignedToMe"), values));
    }
    co_await std::move(clear);
    // The account's own settings go with it; the accounts that stay keep theirs.
    QList<User> others = usersOf(state());
    others.removeIf([&user](const User &other) { return other.userId == user.userId; });
    co_await accountsStepSettled(services.preferences.removeAccountKeys(user, others));
    listUsersWithout();
    // Awaited here, unlike the event's: the task ends with the account gone,
    // also when the screen has closed meanwhile.
    QCoro::Task<> removal = removeRow(user);
    if (wasActive) {
        listUsers(false);
        co_await accountsStepSettled(services.preferences.setIsLoggedIn(false));
        services.host.readUser();
    }
    co_await std::move(removal);
}
