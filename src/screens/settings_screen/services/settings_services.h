#pragma once

#include "config_manager/config_model.h"
#include "local_data/records/user.h"
#include "screens/settings_screen/settings_bloc/settings_pane.h"

#include <QString>

#include <functional>
#include <optional>

class AnalyticsManager;
class Navigator;
class NotificationsApiCalls;
class SharedPreferenceWrapper;
class SupportMail;

/// Everything the settings rows work with; the app makes one and every row
/// takes it from the engine's service scope. References outlive the rows.
struct SettingsServices
{
    using Translate = std::function<QString(const QString &key, const QString &fallback)>;

    Navigator &navigator;
    SharedPreferenceWrapper &preferences;
    NotificationsApiCalls &notifications;
    SupportMail &supportMail;
    AnalyticsManager &analytics;
    /// The active account; none while nobody is signed in.
    std::function<std::optional<User>()> currentUser;
    /// The running brand's configuration record.
    std::function<std::optional<ConfigModel>()> brandConfig;
    /// Opens the certificate list of the active account's site.
    std::function<void()> openCertificates;
    Translate translate;
    /// The maker's page about branded editions of the app.
    QString brandedAppUrl;
    /// Shows a sub-screen in the settings tab's detail pane (its tablet layout).
    std::function<void(SettingsPane)> showInPane;
    /// Whether the device reports shakes (it has an accelerometer); unset counts as yes.
    std::function<bool()> canShake;
    /// Opens the feedback page with a screenshot of the window, as a shake does.
    std::function<void()> sendFeedback;
};
