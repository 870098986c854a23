#pragma once

#include "local_data/records/user.h"

#include <QCoroTask>

#include <functional>
#include <optional>

class AppDatabase;
class Navigator;
class PushRegistration;
class SharedPreferenceWrapper;

/// Signs the active account out, once at a time: its create choices, home
/// page and location fields reset, its row kept but logged out and without
/// its secrets (their keychain entries go after the write), the device
/// unregistered from push, the session cleared, and the stack replaced once
/// by the URL screen (one account stored at most) or the accounts screen.
/// The settings tab and the password page share it.
class SignOut
{
public:
    struct Services
    {
        AppDatabase &database;
        SharedPreferenceWrapper &preferences;
        PushRegistration &push;
        Navigator &navigator;
        std::function<std::optional<User>()> currentUser;
        /// Forgets the active account in the session (its HTTP client, header and web profile).
        std::function<void()> clearSession;
    };

    explicit SignOut(Services services);

    bool running() const { return m_running; }
    /// Does nothing while a sign-out runs or nobody is signed in. Without
    /// `unregisterPush` the device's push registration is left to the caller
    /// (a changed password makes the account's credential stale for it).
    QCoro::Task<> signOut(bool unregisterPush = true);
    /// Unregisters the device from push notifications with the credential in use.
    QCoro::Task<> unregisterPush();

    /// The account's row as it stays after signing out.
    static User signedOutRow(User user);

private:
    QCoro::Task<> steps(User user, bool unregisterPush);

    Services m_services;
    bool m_running = false;
};
