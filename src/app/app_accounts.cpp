/*
 * Keeps three places in step about who is signed in: the account row in the database, the flags
 * and last user id in the preferences, and the session with the shared HTTP client. A start goes
 * from the stored data to the session; a login writes the row, then switches the session and
 * client, then the preferences. The session's accountGeneration guards overlapping calls: a new
 * read or a change of account raises it, and a read that finds it changed after its waits drops
 * its result.
 */
#include "app/app_accounts.h"

#include "app/app_services.h"
#include "app/localization/app_texts.h"
#include "core/clock/clock.h"
#include "core/navigation/toasts.h"
#include "local_data/sqlite/database_error.h"
#include "local_data/preferences/shared_preference_wrapper.h"
#include "local_data/records/home_page_item.h"
#include "local_data/records/recently_viewed.h"
#include "local_data/sqlite/app_database.h"
#include "network/app_service/api_service.h"
#include "screens/login/common/login_failure.h"

#include <QDateTime>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcAccounts, "trelliq.accounts")

AppAccounts::AppAccounts(AppServices &services)
    : m_services(services)
{
}

QCoro::Task<> AppAccounts::readUserData(std::optional<FlavorConfig> config)
{
    AppSession &session = m_services.session;
    if (config) {
        // Not waited for: it repeats the choices made at start.
        [[maybe_unused]] auto again = m_services.checkApp(*config);
    }
    // Each read claims its own number and compares it after the last wait. If two reads start
    // while the count is 4, the first holds 5 and the second 6; when the first resumes it finds 6
    // and leaves the session alone.
    const quint64 generation = ++session.accountGeneration;
    LocalUserState state = co_await m_services.preferences().getUserState();
    std::optional<qint64> id;
    std::optional<User> user;
    if (state == LocalUserState::IsLoggedIn) {
        id = co_await m_services.preferences().getLastUserId();
        // A signed-in flag without a stored id names no account, so it counts as signed out.
        if (!id) {
            state = LocalUserState::IsLoggedOut;
        } else {
            try {
                user = co_await m_services.appDatabase().getUser(*id);
            } catch (const DatabaseError &error) {
                // The account is still there, only its secret cannot be read now:
                // it stays signed in, and the user learns why nothing works.
                if (error.kind() == DatabaseError::Kind::Credentials)
                    showKeychainUnavailable();
                else
                    state = LocalUserState::IsLoggedOut;
                qCWarning(lcAccounts) << "the active account was not read:" << error.what();
            } catch (const std::exception &error) {
                qCDebug(lcAccounts).noquote() << "error : " << error.what() << " ";
                state = LocalUserState::IsLoggedOut;
            }
        }
    }
    // Nothing below suspends, so another coroutine on this thread cannot run between this check
    // and the last assignment. The increment inside setUser() comes after the comparison and does
    // not disturb it.
    if (generation != session.accountGeneration)
        co_return;
    // Set even when reading the row failed. If the state fell back to signed out, clearUser()
    // below finds this id and does its full reset; after a keychain failure the id stays, so the
    // session still tells which account is active.
    if (id)
        session.currentUserId = id;
    if (user) {
        // The shared client carries the account's site and header: without
        // this, every request after a restart went out unauthenticated.
        setUser(std::move(*user));
    } else if (state != LocalUserState::IsLoggedIn) {
        // Signed out or the active account deleted: nothing of it may stay in use.
        clearUser();
    }
    session.currentUserState = state;
}

QCoro::Task<User> AppAccounts::addUserToDatabase(AddUserToDatabase login)
{
    AppSession &session = m_services.session;
    User user;
    user.baseUrl = login.baseUrl;
    user.key = login.key;
    user.username = login.username;
    user.authentication = login.authentication;
    user.authenticationType = AccountAuthenticationTypeExtension::enumToString(login.authenticationType);
    user.emailAddress = login.emailAddress;
    user.accountId = login.accountId;
    user.displayName = login.displayName;
    user.timeZone = login.timeZone;
    user.avatarURL = login.avatarURL;
    user.isCloud = login.isCloud;
    user.cloudCustomDomainUrl = login.cloudCustomDomainUrl;
    user.timeDate = QDateTime::fromMSecsSinceEpoch(m_services.clock().nowMs());
    user.signature = session.brandConfig ? session.brandConfig->commentSignature : QString();
    user.isLoggedIn = true;

    AppDatabase &database = m_services.appDatabase();
    // Signing in again as the same person keeps the row, and with its id the
    // account's recent items and preferences.
    const std::optional<qint64> existing = co_await database.getUserId(login.baseUrl, login.username);
    qint64 id = 0;
    if (existing) {
        user.userId = existing;
        co_await database.updateUser(user);
        id = *existing;
    } else {
        id = co_await database.insertUser(user);
    }
    User stored = co_await database.getUser(id);
    session.currentUser = stored;
    // The switch raises the account generation, so a readUserData() still waiting from before the
    // login cannot put the former account back.
    co_await setActiveUser(stored, id);
    co_await m_services.preferences().setLastUserId(id);
    co_await m_services.preferences().setIsFirstTime();
    co_await m_services.preferences().setIsLoggedIn(true);
    co_return user;
}

QCoro::Task<> AppAccounts::setActiveUser(User user, qint64 id)
{
    // Session and client change before the first wait, the preferences follow. `user` is passed as
    // a copy because the later steps still need it.
    setUser(user);
    co_await setActiveUserId(id);
    m_services.appDatabase().updateUserTimeDate(user);
    m_services.session.currentUser = std::move(user);
}

QCoro::Task<> AppAccounts::setActiveUserId(qint64 id)
{
    co_await m_services.preferences().setLastUserId(id);
    co_await m_services.preferences().setIsLoggedIn(true);
    m_services.session.currentUserId = id;
}

void AppAccounts::setUser(User user)
{
    AppSession &session = m_services.session;
    ++session.accountGeneration;
    // Taken before the move below, after which `user` can no longer be relied on.
    const QString baseUrl = user.baseUrl.value_or(QString());
    session.currentUser = std::move(user);
    m_services.api().resetSharedClient(baseUrl);
}

void AppAccounts::clearUser()
{
    AppSession &session = m_services.session;
    // With neither account nor id there is nothing to drop: the client is kept and the generation
    // does not move, so a read under way stays valid.
    if (!session.currentUser && !session.currentUserId)
        return;
    ++session.accountGeneration;
    session.currentUser.reset();
    session.currentUserId.reset();
    m_services.api().resetSharedClient(QString());
}

void AppAccounts::updateUserInfo(User user)
{
    [[maybe_unused]] auto write = m_services.appDatabase().updateUser(user);
    setUser(std::move(user));
}

QCoro::Task<> AppAccounts::setHomePageSelection(HomePageItem item)
{
    co_await m_services.appDatabase().insertHomePageItem(std::move(item));
}

void AppAccounts::addRecentItemToDatabase(RecentlyViewed item)
{
    [[maybe_unused]] auto write = m_services.appDatabase().insertRecentItems(std::move(item));
}

void AppAccounts::showKeychainUnavailable()
{
    m_services.toasts().show(
        m_services.texts().text(LoginFailure::keychainUnavailableKey, LoginFailure::keychainUnavailableText),
        Toasts::Kind::Error);
}
