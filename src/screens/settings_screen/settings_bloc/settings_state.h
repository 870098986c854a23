#pragma once

#include "core/bloc/state_identity.h"
#include "screens/settings_screen/settings_bloc/settings_pane.h"

#include <QString>

#include <optional>
#include <variant>

// Every state is delivered, also one that holds the same data as the last:
// the tab rebuilds its pane each time (a second SetSecondPane with the same
// screen opens it afresh).

struct SettingsInitial : StateIdentity
{
    bool operator==(const SettingsInitial &other) const { return identity == other.identity; }
};

/// The current account's header data and the pane's screen.
struct RefreshSettingsDone : StateIdentity
{
    QString displayName;
    QString emailAddress;
    QString baseUrl;
    QString timeZone;
    QString avatarUrl;
    /// None: the pane is empty.
    std::optional<SettingsPane> secondPane;
    /// The empty text when the account has none.
    QString cloudCustomDomainUrl;

    bool operator==(const RefreshSettingsDone &other) const { return identity == other.identity; }
};

/// No current account.
struct ErrorRefreshingSettings : StateIdentity
{
    bool operator==(const ErrorRefreshingSettings &other) const { return identity == other.identity; }
};

using SettingsState = std::variant<SettingsInitial, RefreshSettingsDone, ErrorRefreshingSettings>;
