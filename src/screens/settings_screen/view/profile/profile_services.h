#pragma once

#include "local_data/records/user.h"

#include <QString>

#include <functional>
#include <optional>

class AnalyticsManager;
class Dialogs;
class EditProfileBloc;
class Navigator;
class ProfileApiCalls;
class SignOut;

/// What the profile and password pages work with; the app makes one and the
/// pages' controllers take it from the engine's service scope.
struct ProfileServices
{
    EditProfileBloc &bloc;
    ProfileApiCalls &profile;
    SignOut &signOut;
    Navigator &navigator;
    Dialogs &dialogs;
    AnalyticsManager &analytics;
    std::function<std::optional<User>()> currentUser;
    /// Writes the account's row and makes it the current account.
    std::function<void(User)> storeAccount;
    /// Empties the settings tab's detail pane.
    std::function<void()> hideSecondPane;
    std::function<QString(const QString &key, const QString &fallback)> translate;
};
