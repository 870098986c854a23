#pragma once

#include "app/analytics/analytics_event_key.h"
#include "local_data/records/user.h"
#include "network/extensions/tempo/tempo_hosts.h"
#include "screens/home_screen/home_page.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class ApiService;
class Clock;
class Dialogs;
class Navigator;
class SharedPreferenceWrapper;
class Toasts;

/// What the Tempo screens reach.
struct TempoServices
{
    ApiService &api;
    SharedPreferenceWrapper &preferences;
    Navigator &navigator;
    Toasts &toasts;
    Dialogs &dialogs;
    Clock &clock;
    TempoHosts hosts;
    std::function<std::optional<User>()> currentUser;
    /// Stores the account's row; it stays or becomes the active record only when
    /// it is still the active account (an answer may come after a switch).
    std::function<void(User)> updateUser;
    /// The home shell's page content (SetHomeScreen).
    std::function<void(HomePage)> setHomeScreen;
    std::function<void()> showHomeBottomSheet;
    /// Starts a tracker (StartIssueTracking): key, description, start.
    std::function<void(QString, QString, QDateTime)> startIssueTracking;
    /// Stores "tempoTimesheets" as the home page, without waiting.
    std::function<void()> rememberTempoHomePage;
    std::function<QString(const QString &key, const QString &english)> translate;
    /// An analytics event without properties of its own.
    std::function<void(AnalyticsEventKey)> logEvent;
};
