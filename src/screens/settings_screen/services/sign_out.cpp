#include "screens/settings_screen/services/sign_out.h"

#include "core/navigation/navigator.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "local_data/sqlite/app_database.h"
#include "network/extensions/notifications/push_registration.h"

#include <QLoggingCategory>

#include <exception>

Q_LOGGING_CATEGORY(lcSignOut, "trelliq.settings.signout")

namespace {

const QString kSignOutCaller = QStringLiteral("ManageAccountsScreen");

// A step that fails is logged; the sign-out goes on, so that the account
// never stays half signed in.
template<typename T>
QCoro::Task<> signOutStep(QCoro::Task<T> step)
{
    try {
        co_await std::move(step);
    } catch (const std::exception &error) {
        qCWarning(lcSignOut) << "a sign-out step failed:" << error.what();
    }
}

} // namespace

SignOut::SignOut(Services services)
    : m_services(std::move(services))
{
}

User SignOut::signedOutRow(User user)
{
    user.authentication.reset();
    user.tempoCloudAuthenticationToken.reset();
    user.isLoggedIn = false;
    return user;
}

QCoro::Task<> SignOut::signOut(bool unregisterPush)
{
    if (m_running)
        co_return;
    const std::optional<User> user = m_services.currentUser ? m_services.currentUser() : std::nullopt;
    if (!user)
        co_return;
    m_running = true;
    // Cleared also when the sequence throws: a later sign-out must not be refused.
    struct Running
    {
        bool &flag;
        ~Running() { flag = false; }
    } running{m_running};
    co_await steps(*user, unregisterPush);
}

QCoro::Task<> SignOut::unregisterPush()
{
    co_await signOutStep(m_services.push.unregisterFromNotification(kSignOutCaller));
}

QCoro::Task<> SignOut::steps(User user, bool unregister)
{
    SharedPreferenceWrapper &preferences = m_services.preferences;
    HomePageSelectionValues home;
    home.title = QStringLiteral("assignedToMe");
    home.jql = QStringLiteral("assignee = currentUser() order by CreatedDate DESC");
    home.showProjectQueues = false;
    // Started together, awaited together; all per-account writes happen while
    // the account is still the session's.
    QCoro::Task<> project = preferences.setRecentProject(QString());
    QCoro::Task<> issueType = preferences.setRecentIssueType(QString());
    QCoro::Task<bool> row = m_services.database.updateUser(signedOutRow(user));
    QCoro::Task<> homePage = preferences.setHomePageSelections(QStringLiteral("assignedToMe"), home);
    QCoro::Task<> locations = preferences.setLocationFields({});
    co_await signOutStep(std::move(project));
    co_await signOutStep(std::move(issueType));
    co_await signOutStep(std::move(row));
    co_await signOutStep(std::move(homePage));
    co_await signOutStep(std::move(locations));
    if (unregister)
        co_await unregisterPush();
    co_await signOutStep(preferences.setIsLoggedIn(false));
    if (m_services.clearSession)
        m_services.clearSession();
    int accounts = 0;
    try {
        accounts = co_await m_services.database.getUsersCount();
    } catch (const std::exception &error) {
        qCWarning(lcSignOut) << "the stored accounts could not be counted:" << error.what();
    }
    // Once: the stack is replaced, never navigated again by later table changes.
    if (accounts < 2)
        m_services.navigator.reset(QStringLiteral("url"), {{QStringLiteral("showBackButton"), false}});
    else
        m_services.navigator.reset(QStringLiteral("accountList"), {{QStringLiteral("canGoBack"), false}});
}
