#include "screens/login/greeting/greeting_controller.h"

#include "app/analytics/analytics_manager.h"
#include "core/injections/scoped_singleton.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "screens/login/common/login_accounts.h"

#include <QLoggingCategory>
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

} // namespace

GreetingController::GreetingController(LoginAccounts &accounts, SharedPreferenceWrapper &preferences,
                                       AnalyticsManager &analytics, Translate translate, QObject *parent)
    : QObject(parent)
    , m_accounts(accounts)
    , m_preferences(preferences)
    , m_analytics(analytics)
    , m_translate(std::move(translate))
{
}

GreetingController *GreetingController::create(QQmlEngine *, QJSEngine *engine)
{
    return scopedSingleton<GreetingController>(engine);
}

QString GreetingController::headline(const QString &displayName) const
{
    return m_translate(QStringLiteral("greetings"), QStringLiteral("Greetings")) + QStringLiteral(", ") + displayName;
}

QString GreetingController::question() const
{
    return m_translate(QStringLiteral("whatToSeeFirst"), QStringLiteral("What would you like to see first"))
        + QLatin1Char('?');
}

QString GreetingController::skipText() const
{
    const GreetingChoice skip = GreetingChoice::skip();
    return m_translate(skip.titleKey, skip.title);
}

QList<GreetingChoice> GreetingController::offered() const
{
    const std::optional<User> account = m_accounts.activeAccount();
    return GreetingChoice::offered(account && account->isCloud, m_accounts.brandConfig().value_or(ConfigModel{}));
}

QVariantList GreetingController::choices() const
{
    QVariantList tiles;
    const QList<GreetingChoice> choices = offered();
    for (int index = 0; index < choices.size(); ++index) {
        const GreetingChoice &choice = choices.at(index);
        tiles.append(QVariantMap{{QStringLiteral("title"), m_translate(choice.titleKey, choice.title)},
                                 {QStringLiteral("icon"), choice.icon},
                                 {QStringLiteral("index"), index}});
    }
    return tiles;
}

void GreetingController::pageShown()
{
    m_analytics.logEvent(AnalyticsEventKey::greetingPage);
}

void GreetingController::choose(int index)
{
    const QList<GreetingChoice> choices = offered();
    if (index >= choices.size())
        return;
    const GreetingChoice choice = index < 0 ? GreetingChoice::skip() : choices.at(index);
    m_analytics.logEvent(choice.event);
    [[maybe_unused]] auto save = saveAndGoToHomeScreen(choice.selection);
}

QCoro::Task<bool> GreetingController::saveAndGoToHomeScreen(HomePageSelection selection)
{
    const QString id = homePageSelectionKey(selection);
    const std::optional<User> account = m_accounts.activeAccount();
    HomePageItem item;
    item.userId = account ? account->userId : std::nullopt;
    item.homePageId = id;
    item.homePageTitle = id;
    HomePageSelectionValues values;
    if (selection == HomePageSelection::AssignedToMe) {
        values.title = QStringLiteral("assignedToMe");
        values.jql = QStringLiteral("assignee = currentUser() order by created DESC");
    }
    // Both writes run together; the root view opens once both have succeeded.
    QCoro::Task<> rowWrite = m_accounts.setHomePageSelection(std::move(item));
    QCoro::Task<> keysWrite = m_preferences.setHomePageSelections(id, std::move(values));
    QCoro::Task<bool> row = greetingWriteSucceeded(std::move(rowWrite));
    QCoro::Task<bool> keys = greetingWriteSucceeded(std::move(keysWrite));
    const bool rowStored = co_await std::move(row);
    const bool keysStored = co_await std::move(keys);
    if (!rowStored || !keysStored)
        co_return false;
    m_accounts.showRootView();
    co_return true;
}
