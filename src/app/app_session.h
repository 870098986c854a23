#pragma once

#include "config_manager/config_model.h"
#include "local_data/records/local_user_state.h"
#include "local_data/records/user.h"

#include <QString>

#include <optional>

/// Who is signed in and which brand runs: the values the whole app reads.
/// One per service scope; AppAccounts and AppServices write them.
struct AppSession
{
    /// The running brand's record; empty until the first checkApp().
    std::optional<ConfigModel> brandConfig;
    /// The active account; none while nobody is signed in.
    std::optional<User> currentUser;
    /// The id of the active account row; none before it is first read.
    std::optional<qint64> currentUserId;
    /// The stored login state of the last read; none before it.
    std::optional<LocalUserState> currentUserState;
    /// The saved language is Arabic: layouts run right to left.
    bool isAppRtl = false;
    /// The time zone last fetched from the server.
    std::optional<QString> currentTimeZone;
    /// Every read of the active account and every switch takes the next
    /// number; a read applies its result only while no later one has
    /// started, so a slow earlier read never overwrites a newer account.
    quint64 accountGeneration = 0;

    QString brandKey() const { return brandConfig ? brandConfig->brandKey : QString(); }
};
