/*
 * Reads two stored flags, shows them and writes back the opposite of one on request. The read and
 * the writes run as coroutines in m_tasks, whose callbacks set the members and emit changed. The
 * read must end before a toggle does anything, since a toggle derives the new value from the shown
 * one. Both ways back ask for a reload of the home page, where a callable for it is set, before
 * they leave.
 */
#include "screens/settings_screen/view/app_settings/home_page_settings_controller.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/navigator.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "screens/settings_screen/view/settings_view_services.h"

#include <QLoggingCategory>
#include <QQmlEngine>

#include <exception>
#include <utility>

Q_LOGGING_CATEGORY(lcAppSettings, "trelliq.settings.app")

namespace {

// These defaults differ from the controller's members, which are false until the read ends;
// m_loaded tells the two states apart.
struct AppSettingsValues
{
    bool showResolvedIssues = true;
    bool useHumanDates = true;
};

// A value that cannot be read shows its default.
QCoro::Task<AppSettingsValues> readAppSettings(SharedPreferenceWrapper &preferences)
{
    AppSettingsValues values;
    // Each read has its own try block, so a failure of the first still lets the second run and
    // costs only its own value.
    try {
        values.showResolvedIssues = co_await preferences.getAccountForShowResolvedIsses();
    } catch (const std::exception &error) {
        qCWarning(lcAppSettings) << "show resolved issues could not be read:" << error.what();
    }
    try {
        values.useHumanDates = co_await preferences.getUseHumanDates();
    } catch (const std::exception &error) {
        qCWarning(lcAppSettings) << "use human dates could not be read:" << error.what();
    }
    co_return values;
}

// Answers whether the value was stored.
QCoro::Task<bool> storeAppSetting(QCoro::Task<> write)
{
    try {
        co_await std::move(write);
        co_return true;
    } catch (const std::exception &error) {
        qCWarning(lcAppSettings) << "an app setting could not be stored:" << error.what();
    }
    // Reached after a caught failure, which is logged above and reaches the caller as a plain
    // false.
    co_return false;
}

} // namespace

HomePageSettingsController::HomePageSettingsController(QObject *parent)
    : QObject(parent)
{
}

HomePageSettingsController::HomePageSettingsController(SettingsViewServices &services, bool isTablet, QObject *parent)
    : QObject(parent)
    , m_services(&services)
    , m_isTablet(isTablet)
{
    // The QML engine calls classBegin and componentComplete for objects it creates from QML, so
    // this constructor has to start the read itself.
    read();
}

void HomePageSettingsController::classBegin()
{
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<SettingsViewServices>().get();
}

void HomePageSettingsController::componentComplete()
{
    read();
}

void HomePageSettingsController::read()
{
    if (!m_services)
        return;
    m_tasks.run(readAppSettings(m_services->preferences), [this](AppSettingsValues values) {
        m_showResolvedIssues = values.showResolvedIssues;
        m_useHumanDates = values.useHumanDates;
        // Set even when a read failed, since the defaults then stand in and the boxes can still be
        // used.
        m_loaded = true;
        Q_EMIT changed();
    });
}

void HomePageSettingsController::toggleResolvedIssues()
{
    if (!m_services || !m_loaded || m_storingResolved)
        return;
    // The target is fixed at the tap and captured: with true shown, next is false, and a failed
    // write leaves true on show.
    const bool next = !m_showResolvedIssues;
    m_storingResolved = true;
    Q_EMIT changed();
    m_tasks.run(storeAppSetting(m_services->preferences.setAccountForShowResolvedIssues(next)),
                [this, next](bool stored) {
                    if (stored)
                        m_showResolvedIssues = next;
                    m_storingResolved = false;
                    Q_EMIT changed();
                });
}

void HomePageSettingsController::toggleHumanDates()
{
    // Checks its own storing flag, so a write of the other setting does not hold this one up.
    if (!m_services || !m_loaded || m_storingHumanDates)
        return;
    const bool next = !m_useHumanDates;
    m_storingHumanDates = true;
    Q_EMIT changed();
    m_tasks.run(storeAppSetting(m_services->preferences.setUseHumanDates(next)), [this, next](bool stored) {
        if (stored)
            m_useHumanDates = next;
        m_storingHumanDates = false;
        Q_EMIT changed();
    });
}

void HomePageSettingsController::back()
{
    if (!m_services)
        return;
    if (!m_isTablet) {
        backToShell();
        return;
    }
    if (m_services->reloadHomePage)
        m_services->reloadHomePage();
    if (m_services->hideSecondPane)
        m_services->hideSecondPane();
}

void HomePageSettingsController::systemBack()
{
    if (m_services)
        backToShell();
}

// Expects m_services to be set; both callers check it first.
void HomePageSettingsController::backToShell()
{
    if (m_services->reloadHomePage)
        m_services->reloadHomePage();
    m_services->navigator.replace(QStringLiteral("home"), {{QStringLiteral("page"), QStringLiteral("Settings")}});
}
