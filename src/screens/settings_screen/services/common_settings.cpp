/*
 * Builds the rows that the settings offer, each with a key, a translated title, an icon and what
 * it does. The builders start from commonSettingsRow and add a tap handler, a switch or a trailing
 * view. Tap handlers hold a reference to the SettingsServices and use it only when run, so that
 * object must outlive the rows. The languages and about rows share commonSettingsPage, which picks
 * the detail pane or a page.
 */
#include "screens/settings_screen/services/common_settings.h"
#include "app_util/common_functions.h"

#include "app/analytics/analytics_manager.h"
#include "app_util/support_mail.h"
#include "core/navigation/navigator.h"
#include "screens/settings_screen/services/settings_icons.h"
#include "screens/settings_screen/services/settings_services.h"

#include <QVariantMap>

namespace {

// Fills the fields that the rows share. The key itself becomes the row's name, so the name stays
// the same in each language; the fallback goes to translate as the English text.
SingleSettingsRow commonSettingsRow(SettingsServices &services, const QString &key, const QString &fallback,
                                    QString icon)
{
    SingleSettingsRow row;
    row.name = key;
    row.icon = std::move(icon);
    row.title = services.translate(key, fallback);
    return row;
}

// A sub-screen of the settings: in the tab's detail pane, or a page of its own.
std::function<void()> commonSettingsPage(SettingsServices &services, const QString &screen, bool inPane)
{
    // screen and inPane are captured by value because the caller's arguments are gone by the time
    // of the tap.
    return [&services, screen, inPane] {
        // showInPane is tested at the tap, so a callback set after the row was built still counts.
        // The "isTablet" argument follows where the screen opens, not the device: with inPane true
        // but no callback, a page is pushed with false.
        if (inPane && services.showInPane)
            services.showInPane(SettingsPane{screen, {{QStringLiteral("isTablet"), true}}});
        else
            services.navigator.push(screen, {{QStringLiteral("isTablet"), false}});
    };
}

} // namespace

// Used both as the pane's screen and as the name pushed on the navigator, so one value has to suit
// both.
const QString CommonSettings::languagesScreen = QStringLiteral("languages");
const QString CommonSettings::aboutScreen = QStringLiteral("about");
SingleSettingsRow CommonSettings::shakeFeedback(SettingsServices &services)
{
    // Without a shake to start it, the row itself is the way to the feedback page.
    if (services.canShake && !services.canShake()) {
        // Built only when canShake is set and answers false; without that callback the row with
        // the switch is built instead.
        SingleSettingsRow row = commonSettingsRow(services, QStringLiteral("sendFeedback"), QStringLiteral("Send Feedback"),
                                                  SettingsIcons::phoneShaking());
        row.onTap = [&services] {
            if (services.sendFeedback)
                services.sendFeedback();
        };
        return row;
    }
    SingleSettingsRow row = commonSettingsRow(services, QStringLiteral("shakeToSendFeedback"),
                                              QStringLiteral("Shake to send feedback"), SettingsIcons::phoneShaking());
    // This row gets no onTap, as the switch is its control.
    row.shakeSwitch = true;
    return row;
}

SingleSettingsRow CommonSettings::buildThemeToggleItem(SettingsServices &services)
{
    SingleSettingsRow row =
        commonSettingsRow(services, QStringLiteral("darkMode"), QStringLiteral("Dark Mode"), SettingsIcons::sun());
    row.trailing = SingleSettingsRow::TrailingView::ThemeToggle;
    return row;
}

SingleSettingsRow CommonSettings::clientCertificatePicker(SettingsServices &services)
{
    SingleSettingsRow row = commonSettingsRow(services, QStringLiteral("configureClientCertificate"),
                                              QStringLiteral("Configure Client Certificate"),
                                              SettingsIcons::certificate());
    row.iconSize = 20;
    row.onTap = [&services] { services.openCertificates(); };
    return row;
}

SingleSettingsRow CommonSettings::changeLanguage(SettingsServices &services, bool isTablet, bool isLogin)
{
    SingleSettingsRow row = commonSettingsRow(services, QStringLiteral("changeLanguage"),
                                              QStringLiteral("Change Language"), SettingsIcons::translation());
    // During login the screen opens as a page even on a tablet: isTablet and isLogin both true
    // make inPane false.
    row.onTap = commonSettingsPage(services, languagesScreen, isTablet && !isLogin);
    return row;
}

SingleSettingsRow CommonSettings::contactSupportViaEmail(SettingsServices &services, bool isLogin)
{
    SingleSettingsRow row = commonSettingsRow(services, QStringLiteral("contactSupportViaEmail"),
                                              QStringLiteral("Contact support via email"), SettingsIcons::telephone());
    row.onTap = [&services, isLogin] {
        QVariantMap properties{{QStringLiteral("isLogin"), isLogin}};
        // Logged before the mail is started, so the tap is recorded whatever becomes of the mail.
        services.analytics.logEvent(properties, AnalyticsEventKey::contactSupportByEmailButton);
        // A QCoro task starts at once and goes on after its Task object is destroyed, so the
        // handler returns without waiting for the mail. The variable only takes the result, which
        // nothing reads.
        [[maybe_unused]] QCoro::Task<> mail = services.supportMail.contactSupportFunctionality(isLogin);
    };
    return row;
}

SingleSettingsRow CommonSettings::getBrandedApp(SettingsServices &services)
{
    SingleSettingsRow row = commonSettingsRow(services, QStringLiteral("getYourOwnBrandedMobileApplication"),
                                              QStringLiteral("Get your own branded mobile application"),
                                              SettingsIcons::wrench());
    // The page's title and address are read at the tap, so the title follows the language that
    // translate uses by then, while the row's own title was translated when the row was built.
    row.onTap = [&services] {
        // The page is the web view's first request: no account header, and no
        // documentation menu.
        services.navigator.push(
            CommonFunctions::webViewScreen,
            {{QStringLiteral("title"),
              services.translate(QStringLiteral("getYourOwnBrandedApp"), QStringLiteral("Get your own branded app"))},
             {QStringLiteral("url"), services.brandedAppUrl},
             {QStringLiteral("elementsToHideList"), CommonFunctions::documentationScripts()},
             {QStringLiteral("withAuthHeader"), false},
             {QStringLiteral("isDocumentation"), false}});
    };
    return row;
}

SingleSettingsRow CommonSettings::about(SettingsServices &services, bool isTablet)
{
    SingleSettingsRow row =
        commonSettingsRow(services, QStringLiteral("about"), QStringLiteral("About"), SettingsIcons::information());
    // There is no login case here, unlike the language row: isTablet alone asks for the pane.
    row.onTap = commonSettingsPage(services, aboutScreen, isTablet);
    return row;
}

bool CommonSettings::offersBrandedApp(const SettingsServices &services)
{
    // Without a brand configuration the answer is false. The key must match exactly, case
    // included.
    const std::optional<ConfigModel> brand = services.brandConfig();
    return brand && brand->brandKey == QLatin1String("trelliq");
}
