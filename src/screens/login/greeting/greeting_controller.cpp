#include "screens/login/greeting/greeting_controller.h"

#include "app/analytics/analytics_manager.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "screens/login/common/login_accounts.h"
#include "screens/login/greeting/greeting_services.h"

#include <QLoggingCategory>
#include <QQmlEngine>
#include <QVariantMap>

Q_LOGGING_CATEGORY(lcGreeting, "trelliq.greeting")

namespace {

QCoro::Task<bool> greetingWriteSucceeded(QCoro::Task<> write)
{
    try {
        co_await std::move(write);
        co_return true;
    } catch (const std::exception &error) {
        qCWarning(lcGreeting) << "the home-page choice was not stored:" << error.what();
        co_return false;
    }
}

// Both writes of a choice, run together; true once both have succeeded. It
// reaches only the scope's services, so that it may end after the screen.
QCoro::Task<bool> storeHomePageSelection(LoginAccounts &accounts, SharedPreferenceWrapper &preferences,
                                         HomePageSelection selection)
{
    const QString id = homePageSelectionKey(selection);
    const std::optional<User> account = accounts.activeAccount();
    HomePageItem item;
    item.userId = account ? account->userId : std::nullopt;
    item.homePageId = id;
    item.homePageTitle = id;
    HomePageSelectionValues values;
    if (selection == HomePageSelection::AssignedToMe) {
        values.title = QStringLiteral("assignedToMe");
        values.jql = QStringLiteral("assignee = currentUser() order by created DESC");
    }
    QCoro::Task<> rowWrite = accounts.setHomePageSelection(std::move(item));
    QCoro::Task<> keysWrite = preferences.setHomePageSelections(id, std::move(values));
    QCoro::Task<bool> row = greetingWriteSucceeded(std::move(rowWrite));
    QCoro::Task<bool> keys = greetingWriteSucceeded(std::move(keysWrite));
    const bool rowStored = co_await std::move(row);
    const bool keysStored = co_await std::move(keys);
    co_return rowStored && keysStored;
}

} // namespace

GreetingController::GreetingController(QObject *parent)
    : QObject(parent)
{
}

GreetingController::GreetingController(const GreetingServices &services, QObject *parent)
    : QObject(parent)
    , m_services(&services)
{
}

void GreetingController::classBegin()
{
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<GreetingServices>().get();
}

QString GreetingController::translate(const QString &key, const QString &english) const
{
    return m_services ? m_services->translate(key, english) : english;
}

QString GreetingController::headline(const QString &displayName) const
{
    return translate(QStringLiteral("greetings"), QStringLiteral("Greetings")) + QStringLiteral(", ") + displayName;
}

QString GreetingController::question() const
{
    return translate(QStringLiteral("whatToSeeFirst"), QStringLiteral("What would you like to see first"))
        + QLatin1Char('?');
}

QString GreetingController::skipText() const
{
    const GreetingChoice skip = GreetingChoice::skip();
    return translate(skip.titleKey, skip.title);
}

QList<GreetingChoice> GreetingController::offered() const
{
    if (!m_services)
        return {};
    const std::optional<User> account = m_services->accounts.activeAccount();
    return GreetingChoice::offered(account && account->isCloud,
                                   m_services->accounts.brandConfig().value_or(ConfigModel{}));
}

QVariantList GreetingController::choices() const
{
    QVariantList tiles;
    const QList<GreetingChoice> choices = offered();
    for (int index = 0; index < choices.size(); ++index) {
        const GreetingChoice &choice = choices.at(index);
        tiles.append(QVariantMap{{QStringLiteral("title"), translate(choice.titleKey, choice.title)},
                                 {QStringLiteral("icon"), choice.icon},
                                 {QStringLiteral("index"), index}});
    }
    return tiles;
}

void GreetingController::pageShown()
{
    if (m_services)
        m_services->analytics.logEvent(AnalyticsEventKey::greetingPage);
}

void GreetingController::choose(int index)
{
    if (!m_services)
        return;
    const QList<GreetingChoice> choices = offered();
    if (index >= choices.size())
        return;
    const GreetingChoice choice = index < 0 ? GreetingChoice::skip() : choices.at(index);
    m_services->analytics.logEvent(choice.event);
    saveAndGoToHomeScreen(choice.selection);
}

void GreetingController::saveAndGoToHomeScreen(HomePageSelection selection)
{
    if (!m_services)
        return;
    m_tasks.run(storeHomePageSelection(m_services->accounts, m_services->preferences, selection), [this](bool stored) {
        Q_EMIT savingChanged();
        if (stored)
            m_services->accounts.showRootView();
    });
    Q_EMIT savingChanged();
}
