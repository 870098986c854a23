#pragma once

#include "core/bloc/bloc.h"
#include "local_data/sqlite/watched_query.h"
#include "screens/accounts/manage_accounts_event.h"
#include "screens/accounts/manage_accounts_state.h"

#include <memory>

class AppDatabase;

/// The accounts screen's component: the stored accounts as a live list that
/// follows every later change of the table (a deletion, a login elsewhere),
/// whether the screen may lead back, and the switch in progress.
class ManageAccountsBloc : public Bloc<ManageAccountsEvent, ManageAccountsState>
{
public:
    explicit ManageAccountsBloc(AppDatabase &database, QObject *parent = nullptr);

protected:
    QCoro::Task<> onEvent(ManageAccountsEvent event) override;

private:
    /// Starts a fresh watched list; each list it delivers is a loaded state.
    void watchUsers(bool showBackButton);
    void usersChanged(const QList<User> &users);
    void failed(const QString &message);

    AppDatabase &m_database;
    std::unique_ptr<WatchedQuery<User>> m_users;
    bool m_showBackButton = true;
};
