#include "screens/welcome_screen/welcome_controller.h"

#include "app/analytics/analytics_manager.h"
#include "core/injections/scoped_singleton.h"
#include "local_data/preferences/shared_preference_wrapper.h"

#include <QLoggingCategory>
#include <QUrl>

#include <array>

Q_LOGGING_CATEGORY(lcWelcome, "trelliq.welcome")

WelcomeController::WelcomeController(SharedPreferenceWrapper &preferences, AnalyticsManager &analytics,
                                     std::function<void()> readUser, QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_analytics(analytics)
    , m_readUser(std::move(readUser))
{
}

WelcomeController *WelcomeController::create(QQmlEngine *, QJSEngine *engine)
{
    return scopedSingleton<WelcomeController>(engine);
}

void WelcomeController::measure(double height, double width)
{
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
    static constexpr std::array<const char *, kPageCount> names{"first", "second", "third", "fourth", "fifth"};
    if (index < 0 || index >= kPageCount)
        return {};
    const auto picture = [index](const char *part) {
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
    if (index >= 0 && index < kPageCount)
        m_analytics.logEvent(pageEvents[size_t(index)]);
}

void WelcomeController::skip()
{
    m_analytics.logEvent(AnalyticsEventKey::welcomePageSkip);
    finish();
}

void WelcomeController::letsStartPressed()
{
    m_analytics.logEvent(AnalyticsEventKey::welcomePageLetStart);
    finish();
}

void WelcomeController::finish()
{
    [[maybe_unused]] auto task = letsStart();
}

QCoro::Task<> WelcomeController::letsStart()
{
    try {
        co_await m_preferences.setIsFirstTime();
    } catch (const std::exception &error) {
        // The flag stays: the pages come again at the next start.
        qCWarning(lcWelcome) << "the first-run flag was not cleared:" << error.what();
    }
    if (m_readUser)
        m_readUser();
}
