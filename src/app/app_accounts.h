#pragma once

#include "app/app_event.h"
#include "app/flavor_config.h"
#include "local_data/records/user.h"

#include <QCoroTask>

#include <optional>

class AppServices;
struct HomePageItem;
struct RecentlyViewed;

/// The active account: reads the stored login state into the session,
/// stores a new login, switches and updates accounts, and writes the
/// home-page choice and recent items.
class AppAccounts
{
public:
    explicit AppAccounts(AppServices &services);

    /// Reads the login state and the active account into the session; with
    /// `config`, runs checkApp again without waiting for it.
    QCoro::Task<> readUserData(std::optional<FlavorConfig> config);
    /// Stores the login (replacing a row of the same site and user name),
    /// makes it the active account and answers the record built.
    QCoro::Task<User> addUserToDatabase(AddUserToDatabase login);
    QCoro::Task<> setActiveUser(User user, qint64 id);
    QCoro::Task<> setActiveUserId(qint64 id);
    /// Makes the account current and rebuilds the shared HTTP client for it.
    void setUser(User user);
    /// Nobody is active any more: the session forgets the account and the
    /// shared client is rebuilt without its site and header.
    void clearUser();
    /// Starts replacing the account row, then setUser().
    void updateUserInfo(User user);

    QCoro::Task<> setHomePageSelection(HomePageItem item);
    /// Starts storing the recently viewed item without waiting.
    void addRecentItemToDatabase(RecentlyViewed item);

    /// Tells the user that the keychain holding the sign-in could not be reached.
    void showKeychainUnavailable();

private:
    AppServices &m_services;
};
