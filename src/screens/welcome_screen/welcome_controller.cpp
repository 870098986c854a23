#include "screens/welcome_screen/welcome_controller.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "local_data/preferences/shared_preference_wrapper.h"

#include <QLoggingCategory>
#include <QQmlEngine>

Q_LOGGING_CATEGORY(lcWelcome, "trelliq.welcome")

WelcomeController::WelcomeController(SharedPreferenceWrapper &preferences, std::function<void()> readUser,
                                     QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_readUser(std::move(readUser))
{
}

WelcomeController *WelcomeController::create(QQmlEngine *engine, QJSEngine *)
{
    WelcomeController *controller = scopeOf(engine).get<WelcomeController>().get();
    QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
    return controller;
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
