#include "screens/settings_screen/services/settings_tab_rows.h"

#include "app/localization/app_texts.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "screens/settings_screen/services/common_settings.h"
#include "screens/settings_screen/services/settings_icons.h"
#include "screens/settings_screen/services/settings_services.h"
#include "screens/settings_screen/services/settings_tab_services.h"
#include "screens/settings_screen/services/sign_out.h"
#include "screens/settings_screen/settings_bloc/settings_bloc.h"
#include "theme_manager/theme_manager.h"

#include <QColor>
#include <QLoggingCategory>

#include <exception>

Q_LOGGING_CATEGORY(lcSettingsTab, "trelliq.settings.tab")

namespace {

const QVariantMap kNotTablet{{QStringLiteral("isTablet"), false}};

SingleSettingsRow settingsTabRow(SettingsTabServices &services, const QString &key, const QString &fallback,
                                 QString icon)
{
    SingleSettingsRow row;
    row.name = key;
    row.icon = std::move(icon);
    row.title = services.rows.translate(key, fallback);
    return row;
}

// A row's action that runs a task of its own; the task ends by itself and
// needs nothing of the row, which a language change rebuilds.
std::function<void()> settingsTabTask(SettingsTabServices &services, QCoro::Task<> (*start)(SettingsTabServices &))
{
    return [&services, start] { [[maybe_unused]] QCoro::Task<> task = start(services); };
}

} // namespace

const QString SettingsTabRows::appSettingsScreen = QStringLiteral("appSettings");
const QString SettingsTabRows::whatsNewScreen = QStringLiteral("whatsNew");
const QString SettingsTabRows::editProfileScreen = QStringLiteral("editProfile");

void SettingsTabRows::openSubScreen(SettingsTabServices &services, const QString &screen, bool isTablet,
                                    const std::function<void(const QVariantMap &)> &onPhone)
{
    if (isTablet)
        services.bloc.add(settings::SetSecondPane{SettingsPane{screen, {{QStringLiteral("isTablet"), true}}}});
    else
        onPhone(kNotTablet);
}

std::vector<SingleSettingsRow> SettingsTabRows::rowsFor(SettingsTabServices &services, bool isTablet)
{
    SettingsServices &shared = services.rows;
    std::vector<SingleSettingsRow> rows;

    SingleSettingsRow notifications = settingsTabRow(services, QStringLiteral("notifications"),
                                                     QStringLiteral("Notifications"), SettingsIcons::bell());
    notifications.notificationSwitch = true;
    rows.push_back(std::move(notifications));
    rows.push_back(CommonSettings::shakeFeedback(shared));
    rows.push_back(CommonSettings::buildThemeToggleItem(shared));
    rows.push_back(CommonSettings::clientCertificatePicker(shared));
    rows.push_back(CommonSettings::changeLanguage(shared, isTablet));

    SingleSettingsRow appSettings = settingsTabRow(services, QStringLiteral("appSettings"),
                                                   QStringLiteral("App Settings"), SettingsIcons::house());
    appSettings.onTap = [&services, isTablet] {
        openSubScreen(services, appSettingsScreen, isTablet,
                      [&services](const QVariantMap &arguments) { services.navigator.replace(appSettingsScreen, arguments); });
    };
    rows.push_back(std::move(appSettings));

    SingleSettingsRow cache = settingsTabRow(services, QStringLiteral("deleteCachedImageSettings"),
                                             QStringLiteral("Delete cached images"), SettingsIcons::bin());
    cache.onTap = settingsTabTask(services, &SettingsTabRows::deleteCachedImages);
    rows.push_back(std::move(cache));

    if (services.hasReleaseNotes && services.hasReleaseNotes()) {
        SingleSettingsRow whatsNew = settingsTabRow(services, QStringLiteral("whatsNew"), QStringLiteral("What's new"),
                                                    SettingsIcons::badge());
        whatsNew.onTap = [&services, isTablet] {
            openSubScreen(services, whatsNewScreen, isTablet, [&services](const QVariantMap &arguments) {
                ScreenOptions options;
                options.fullScreenDialog = true;
                [[maybe_unused]] auto shown = services.navigator.openScreen(whatsNewScreen, arguments, options);
            });
        };
        rows.push_back(std::move(whatsNew));
    }

    SingleSettingsRow updates = settingsTabRow(services, QStringLiteral("checkForUpdates"),
                                               QStringLiteral("Check for updates"), SettingsIcons::upwardArrow());
    updates.iconSize = 20;
    updates.onTap = settingsTabTask(services, &SettingsTabRows::checkForUpdates);
    rows.push_back(std::move(updates));

    if (CommonSettings::offersBrandedApp(shared))
        rows.push_back(CommonSettings::getBrandedApp(shared));

    SingleSettingsRow rate =
        settingsTabRow(services, QStringLiteral("rateUs"), QStringLiteral("Rate us"), SettingsIcons::star());
    rate.onTap = [&services] {
        if (services.rateUs)
            services.rateUs();
    };
    rows.push_back(std::move(rate));
    rows.push_back(CommonSettings::contactSupportViaEmail(shared));
    rows.push_back(CommonSettings::about(shared, isTablet));

    SingleSettingsRow signOut =
        settingsTabRow(services, QStringLiteral("signOut"), QStringLiteral("Sign out"), SettingsIcons::exit());
    signOut.titleColor = services.themeManager.getColor(ColorKey::RedColor);
    signOut.onTap = settingsTabTask(services, &SettingsTabRows::confirmSignOut);
    rows.push_back(std::move(signOut));
    return rows;
}

QCoro::Task<> SettingsTabRows::deleteCachedImages(SettingsTabServices &services)
{
    const auto text = services.rows.translate;
    DialogButtons buttons;
    buttons.cancelText = QStringLiteral("cancel");
    buttons.submitText = QStringLiteral("delete");
    const Dialogs::Answer answer = co_await services.dialogs.alertDialog(
        text(QStringLiteral("alert"), QStringLiteral("Alert")),
        text(QStringLiteral("deleteCachedImages"), QStringLiteral("Do you want to delete the cached images?")), buttons);
    if (answer != Dialogs::Answer::Submitted || !services.clearCache)
        co_return;
    int failed = 0;
    try {
        failed = co_await services.clearCache();
    } catch (const std::exception &error) {
        qCWarning(lcSettingsTab) << "the cache could not be emptied:" << error.what();
        failed = -1;
    }
    Toasts::Options options;
    options.gravity = Toasts::Gravity::Center;
    options.seconds = 1;
    if (failed == 0) {
        services.toasts.show(text(QStringLiteral("cashedFilesDeleted"), QStringLiteral("Cached files deleted")), options);
        co_return;
    }
    // Said, not kept quiet: some files stay where they were.
    options.kind = Toasts::Kind::Error;
    services.toasts.show(text(QStringLiteral("cachedFilesNotAllDeleted"), QStringLiteral("Some cached files could not be deleted")),
                         options);
}

QCoro::Task<> SettingsTabRows::checkForUpdates(SettingsTabServices &services)
{
    if (services.logInfo)
        services.logInfo(QStringLiteral("Check for updates"), QStringLiteral("Starting check for updates on clicks"));
    if (services.checkForUpdates)
        co_await services.checkForUpdates();
}

QCoro::Task<> SettingsTabRows::confirmSignOut(SettingsTabServices &services)
{
    // The row does nothing while a sign-out runs.
    if (services.signOut.running())
        co_return;
    const auto text = services.rows.translate;
    const Dialogs::Answer answer = co_await services.dialogs.alertDialog(
        text(QStringLiteral("alert"), QStringLiteral("Alert")),
        text(QStringLiteral("areYouSureYouWantToSignOut"), QStringLiteral("Are you sure you want to sign out?")));
    if (answer == Dialogs::Answer::Submitted)
        co_await services.signOut.signOut();
}
