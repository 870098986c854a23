/*
 * Runs the onboarding behind the welcome pages: it picks the size class and the pictures, logs
 * what the user does and ends the flow. skip() and letsStartPressed() differ only in their event;
 * both go through finish(), which clears the first-run flag and then has the login state read
 * again. The services come from the constructor or from classBegin(), and without them logging and
 * finishing do nothing.
 */
#include "screens/welcome_screen/welcome_controller.h"

#include "app/analytics/analytics_manager.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "screens/welcome_screen/welcome_services.h"

#include <QLoggingCategory>
#include <QQmlEngine>
#include <QUrl>

#include <array>

Q_LOGGING_CATEGORY(lcWelcome, "trelliq.welcome")

namespace {

// Reaches only the scope's preferences, so that it may end after the screen.
QCoro::Task<bool> clearFirstRunFlag(SharedPreferenceWrapper &preferences)
{
    try {
        co_await preferences.setIsFirstTime();
    } catch (const std::exception &error) {
        // The flag stays: the pages come again at the next start.
        qCWarning(lcWelcome) << "the first-run flag was not cleared:" << error.what();
    }
    // The same answer after a failed write, so the onboarding ends for the user either way.
    co_return true;
}

} // namespace

WelcomeController::WelcomeController(QObject *parent)
    : QObject(parent)
{
}

WelcomeController::WelcomeController(const WelcomeServices &services, QObject *parent)
    : QObject(parent)
    , m_services(&services)
{
}

void WelcomeController::classBegin()
{
    // QML calls this before it sets any property. An object that no engine made has no engine here
    // and keeps the services of its constructor.
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<WelcomeServices>().get();
}

void WelcomeController::measure(double height, double width)
{
    // The present class goes in as the fallback, so a size that fits no class emits nothing.
    const WelcomeSizeClass next = WelcomeSizes::classFor(height, width, m_sizeClass);
    if (next == m_sizeClass)
        return;
    m_sizeClass = next;
    Q_EMIT sizeClassChanged();
}

QString WelcomeController::welcomeTitle(const QString &appName)
{
    return QStringLiteral("Welcome to ") + appName + QStringLiteral(" - Your Enterprise Efficiency Tool");
}

QVariantMap WelcomeController::pictures(int index)
{
    // A page added to kPageCount without a name here still compiles and leaves a null entry, so
    // the table must grow with the count.
    static constexpr std::array<const char *, kPageCount> names{"first", "second", "third", "fourth", "fifth"};
    if (index < 0 || index >= kPageCount)
        return {};
    const auto picture = [index](const char *part) {
        // Index 1 with "bg" gives second_welcome_page_bg.svg.
        return QUrl(QStringLiteral("qrc:/Trelliq/WelcomeScreen/assets/svg/%1_welcome_page_%2.svg")
                        .arg(QLatin1String(names[std::size_t(index)]), QLatin1String(part)));
    };
    QVariantMap pictures{{QStringLiteral("background"), picture("bg")}, {QStringLiteral("foreground"), picture("fg")}};
    if (index == 1)
        pictures.insert(QStringLiteral("band"), picture("fg_2"));
    return pictures;
}

void WelcomeController::pageShown(int index)
{
    static constexpr std::array<AnalyticsEventKey, kPageCount> pageEvents{
        AnalyticsEventKey::welcomePageTab0, AnalyticsEventKey::welcomePageTab1, AnalyticsEventKey::welcomePageTab2,
        AnalyticsEventKey::welcomePageTab3, AnalyticsEventKey::welcomePageTab4};
    if (m_services && index >= 0 && index < kPageCount)
        m_services->analytics.logEvent(pageEvents[size_t(index)]);
}

void WelcomeController::skip()
{
    finish(AnalyticsEventKey::welcomePageSkip);
}

void WelcomeController::letsStartPressed()
{
    finish(AnalyticsEventKey::welcomePageLetStart);
}

void WelcomeController::finish(AnalyticsEventKey event)
{
    if (!m_services)
        return;
    m_services->analytics.logEvent(event);
    // The callback uses this controller, unlike the write, so it goes through m_tasks, which ends
    // with the controller.
    m_tasks.run(clearFirstRunFlag(m_services->preferences), [this](bool) {
        if (m_services->readUser)
            m_services->readUser();
    });
}
