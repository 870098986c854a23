/*
 * Turns stored login data into the app state. ReadUser lets AppAccounts fill the session, loads
 * the certificates and emits what the session then says; a login is stored first and then queues a
 * ReadUser of its own, so both events lead to the same read. The state is derived from the session
 * alone, which is why the session has to be filled before currentState() is called.
 */
#include "app/app_bloc.h"

#include "app/app_accounts.h"
#include "app/app_services.h"
#include "app/localization/app_texts.h"
#include "core/navigation/toasts.h"
#include "local_data/sqlite/database_error.h"
#include "model/jira_user.h"
#include "network/common/auth_headers.h"

#include <QLoggingCategory>

#include <exception>

Q_LOGGING_CATEGORY(lcAppBloc, "trelliq.appbloc")

namespace {

AppStateKind stateFor(const std::optional<LocalUserState> &state)
{
    // An unset state counts as signed out.
    if (!state)
        return AppStateKind::LogOut;
    switch (*state) {
    case LocalUserState::IsFirstTime:
        return AppStateKind::FirstTime;
    case LocalUserState::IsLoggedIn:
        return AppStateKind::LoggedIn;
    case LocalUserState::MultiAccount:
        return AppStateKind::MultiAccount;
    case LocalUserState::IsLoggedOut:
        return AppStateKind::LogOut;
    }
    return AppStateKind::LogOut;
}

} // namespace

AppBloc::AppBloc(AppServices &services, CertificateLoader loadCertificates)
    : Bloc(AppState{})
    , m_services(services)
    , m_loadCertificates(std::move(loadCertificates))
{
}

QCoro::Task<> AppBloc::onEvent(AppEvent event)
{
    if (auto *read = std::get_if<ReadUser>(&event))
        co_await handleReadUser(std::move(*read));
    else
        co_await handleAddUser(std::get<AddUserToDatabase>(std::move(event)));
}

AppState AppBloc::currentState() const
{
    const AppSession &session = m_services.session;
    AppState state{stateFor(session.currentUserState), std::nullopt};
    // The account is part of the state, so that switching to another account
    // is a new state while reading the same one again is not.
    if (state.kind == AppStateKind::LoggedIn)
        state.userId = session.currentUserId;
    return state;
}

QCoro::Task<> AppBloc::handleReadUser(ReadUser event)
{
    // With two reads under way, the first holds 1 and the second 2. When the first finishes it
    // sees 2 in m_latestRead and emits nothing, even if it ends last.
    const quint64 request = ++m_latestRead;
    std::exception_ptr readFailure;
    try {
        co_await m_services.accounts().readUserData(std::move(event.config));
    } catch (...) {
        // Kept for the end: co_await is not allowed inside a catch block, and the certificates and
        // the state must still follow a failed read.
        readFailure = std::current_exception();
    }
    try {
        if (m_loadCertificates)
            co_await m_loadCertificates();
    } catch (const std::exception &error) {
        // The state still follows, so the app never stays on the splash.
        qCWarning(lcAppBloc) << "client certificates not installed:" << error.what();
        m_services.toasts().show(m_services.texts().text(QStringLiteral("certificateLoadFailed"),
                                                        QStringLiteral("The client certificate could not be loaded")),
                                Toasts::Kind::Error);
    }
    if (request == m_latestRead)
        emit(currentState());
    if (readFailure)
        std::rethrow_exception(readFailure);
}

QCoro::Task<> AppBloc::handleAddUser(AddUserToDatabase event)
{
    // Taken out before the event is moved into storeLogin(), and called only when a record came
    // back.
    auto onUserAdded = std::move(event.onUserAdded);
    const std::optional<User> user = co_await storeLogin(std::move(event));
    if (user && onUserAdded)
        onUserAdded(*user);
}

QCoro::Task<std::optional<User>> AppBloc::storeLogin(AddUserToDatabase event, bool raiseKeychainFailure)
{
    std::optional<User> user;
    std::exception_ptr keychainFailure;
    try {
        user = co_await m_services.accounts().addUserToDatabase(std::move(event));
    } catch (const std::exception &error) {
        qCWarning(lcAppBloc) << "the login was not stored:" << error.what();
        // Only a credentials failure is shown or raised; after any other standard exception the
        // caller just gets no record.
        if (const auto *stored = dynamic_cast<const DatabaseError *>(&error);
            stored && stored->kind() == DatabaseError::Kind::Credentials) {
            if (raiseKeychainFailure)
                keychainFailure = std::current_exception();
            else
                m_services.accounts().showKeychainUnavailable();
        }
    }
    // Also after a failure: the root view shows what the stored flags say.
    add(ReadUser{});
    // Raised only after ReadUser is queued, so the state is refreshed even when the caller gets
    // the exception.
    if (keychainFailure)
        std::rethrow_exception(keychainFailure);
    co_return user;
}

QString AppBloc::buildHeaderBasedOnEnum(AccountAuthenticationType type, const model::JiraUser &user,
                                        const QString &cookies, const QString &password, const QString &token)
{
    switch (type) {
    case AccountAuthenticationType::Cookie:
        return cookies;
    case AccountAuthenticationType::NoAuth:
        return QString();
    case AccountAuthenticationType::Token:
        return AuthHeaders::buildBasicWithEncodedString(user.emailAddress.value_or(QString()) + QLatin1Char(':') + token);
    case AccountAuthenticationType::Basic:
        // Absent parts become empty text and the colon stays: name "ann" with password "pw" is
        // joined to "ann:pw", no name gives ":pw".
        return AuthHeaders::buildBasicWithEncodedString(user.name.value_or(QString()) + QLatin1Char(':') + password);
    case AccountAuthenticationType::PAT:
        return QStringLiteral("Bearer ") + token;
    }
    // Each case above returns. A new authentication type needs its own case, because reaching this
    // point is undefined behaviour.
    Q_UNREACHABLE();
}
