#include "screens/accounts/manage_accounts_bloc.h"

#include "local_data/sqlite/app_database.h"

#include <QLoggingCategory>
#include <QPointer>

#include <functional>

Q_LOGGING_CATEGORY(lcManageAccounts, "trelliq.accounts.screen")

namespace {

// Not waited for: the watched list shows the deletion once it is done. What
// the account owns goes first, so that no row outlives its account.
QCoro::Task<> deleteAccountRow(AppDatabase &database, User user, std::function<void(QString)> onError)
{
    try {
        if (user.userId)
            co_await database.deleteUserData(*user.userId);
        co_await database.deleteUser(std::move(user));
    } catch (const std::exception &error) {
        onError(QString::fromUtf8(error.what()));
    }
}

} // namespace

ManageAccountsBloc::ManageAccountsBloc(AppDatabase &database, QObject *parent)
    : Bloc(ManageAccountsInitial{}, parent)
    , m_database(database)
{
}

QCoro::Task<> ManageAccountsBloc::onEvent(ManageAccountsEvent event)
{
    if (std::holds_alternative<RequestAllUsers>(event) || std::holds_alternative<HideBackBtn>(event)) {
        emit(ManageAccountsInitial{});
        emit(ManageAccountsLoading{});
        watchUsers(std::holds_alternative<RequestAllUsers>(event));
    } else if (auto *set = std::get_if<SetManageAccountState>(&event)) {
        emit(set->state);
    } else if (auto *deletion = std::get_if<DeleteUser>(&event)) {
        const auto *loaded = std::get_if<ManageAccountsUsersLoaded>(&state());
        const bool showBackButton = loaded ? loaded->showBackButton : m_showBackButton;
        emit(ManageAccountsInitial{});
        emit(ManageAccountsLoading{});
        QPointer<ManageAccountsBloc> self(this);
        [[maybe_unused]] auto removal = deleteAccountRow(m_database, deletion->user, [self](const QString &message) {
            if (self)
                self->failed(message);
        });
        watchUsers(showBackButton);
    }
    co_return;
}

void ManageAccountsBloc::watchUsers(bool showBackButton)
{
    m_showBackButton = showBackButton;
    try {
        m_users = m_database.getAllUsers();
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
