#pragma once

#include "core/bloc/bloc.h"
#include "core/navigation/dialogs.h"
#include "local_data/sqlite/watched_query.h"
#include "screens/accounts/manage_accounts_event.h"
#include "screens/accounts/manage_accounts_state.h"

#include <memory>

struct ManageAccountsServices;

/// The accounts screen's component: the stored accounts as a live list that
/// follows every later change of the table (a deletion, a login elsewhere),
/// whether the screen may lead back, and the two longer tasks of the screen,
/// switching to an account and deleting one. Those run as the component's
/// own coroutines, so that a screen closed meanwhile leaves them to end here.
class ManageAccountsBloc : public Bloc<ManageAccountsEvent, ManageAccountsState>
{
public:
    static const QString callerName;

    explicit ManageAccountsBloc(ManageAccountsServices &services);

    /// Makes the account the active one. Every step ends, failed or not; the
    /// list comes back with the loaded state the switch started from, and the
    /// stack shows only the root view. Nothing happens unless the accounts are
    /// listed.
    QCoro::Task<> switchAccountTo(User user);
    /// Deletes the account with what it owns, without asking.
    QCoro::Task<> deleteAccount(User user);
    /// Deletes the account once the user has confirmed it.
    QCoro::Task<> deleteWhenConfirmed(QCoro::Task<Dialogs::Answer> answer, User user);
    /// Forgets the active account's recent create-flow choices.
    QCoro::Task<> clearCreateChoices();

protected:
    ~ManageAccountsBloc() override;

    QCoro::Task<> onEvent(ManageAccountsEvent event) override;

private:
    QCoro::Task<> switchSteps(User user);
    QCoro::Task<> deleteSteps(User user);
    QCoro::Task<> clearChoices();
    QCoro::Task<> removeRow(User user);
    /// Lists the accounts afresh: initial, loading, then each watched list.
    void listUsers(bool showBackButton);
    /// The same after a deletion, keeping the way back as it was.
    void listUsersWithout();
    /// Starts a fresh watched list; each list it delivers is a loaded state.
    void watchUsers(bool showBackButton);
    void usersChanged(const QList<User> &users);
    void failed(const QString &message);

    ManageAccountsServices &m_services;
    std::unique_ptr<WatchedQuery<User>> m_users;
    bool m_showBackButton = true;
};
