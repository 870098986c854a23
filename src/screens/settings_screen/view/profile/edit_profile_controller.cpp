/*
 * Shows the current account's texts and sends edits to the site. update() hands a copy of the
 * account and the typed texts to profileUpdate, where ProfileRules chooses between an alert,
 * sending the profile and sending the signature alone. A profile is stored after the site has
 * taken it, a signature before it is sent. When the coroutine ends, the controller reads the
 * account again, so its texts come from what is stored rather than from what was typed.
 */
#include "screens/settings_screen/view/profile/edit_profile_controller.h"

#include "app/analytics/analytics_manager.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "screens/settings_screen/edit_profile/edit_profile_bloc.h"
#include "screens/settings_screen/edit_profile/profile_rules.h"
#include "screens/settings_screen/view/profile/profile_services.h"

#include <QQmlEngine>

namespace {

// An alert of the profile pages: its title "alert", the OK button alone.
QCoro::Task<> profileAlert(ProfileServices &services, QString key, QString fallback)
{
    // The key and fallback are taken by value, so they live in the coroutine for as long as the
    // alert is open.
    DialogButtons buttons;
    buttons.cancelText.clear();
    co_await services.dialogs.alertDialog(services.translate(QStringLiteral("alert"), QStringLiteral("Alert")),
                                          services.translate(key, fallback), buttons);
}

// The update, on the scope's services alone, so that it may end after the page.
QCoro::Task<> profileUpdate(ProfileServices &services, User account, ProfileRules::ProfileTexts texts)
{
    switch (ProfileRules::update(account, texts)) {
    case ProfileRules::Update::FillAllRequiredFields:
        co_await profileAlert(services, QStringLiteral("fillAllRequiredField"),
                              QStringLiteral("Please, fill all required fields"));
        co_return;
    case ProfileRules::Update::NoChanges:
        co_await profileAlert(services, QStringLiteral("noChanges"), QStringLiteral("No changes to update."));
        co_return;
    case ProfileRules::Update::SendProfile: {
        services.analytics.logEvent(AnalyticsEventKey::updateProfileButton);
        // Name and address go out trimmed and are stored the same way below, so spaces typed
        // around them are dropped in both places; the password goes as typed.
        co_await services.bloc.send(
            RequestEditProfile{texts.emailAddress.trimmed(), texts.displayName.trimmed(), texts.password});
        // The outcome is read from the bloc's state after the send; any state but
        // UpdatedEditProfile counts as a failure and leaves the stored account untouched.
        if (!std::holds_alternative<UpdatedEditProfile>(services.bloc.state())) {
            // The row keeps what the site still has.
            co_await profileAlert(services, QStringLiteral("errorUpdatingProfile"),
                                  QStringLiteral("Error updating profile"));
            co_return;
        }
        // What the site took, as it took it.
        account.displayName = texts.displayName.trimmed();
        account.emailAddress = texts.emailAddress.trimmed();
        account.signature = texts.signature;
        services.storeAccount(account);
        co_await profileAlert(services, QStringLiteral("profileUpdated"), QStringLiteral("Profile updated"));
        co_return;
    }
    case ProfileRules::Update::SendSignature: {
        services.analytics.logEvent(AnalyticsEventKey::updateProfileButton);
        // The add-on's signature is a convenience: the app keeps the new one
        // whatever the site answers.
        account.signature = texts.signature;
        // Stored as typed, while the request below carries the trimmed text.
        services.storeAccount(account);
        // The task is kept rather than awaited, so the alert opens without waiting for the site.
        // QCoro starts a coroutine when it is called, not when it is awaited.
        QCoro::Task<> sent = services.bloc.send(RequestUpdateSignature{texts.signature.trimmed()});
        co_await profileAlert(services, QStringLiteral("profileUpdated"), QStringLiteral("Profile updated"));
        // Awaited last, so the update, and with it the busy flag, lasts until both the alert and
        // the request are done.
        co_await std::move(sent);
        co_return;
    }
    }
}

} // namespace

EditProfileController::EditProfileController(QObject *parent)
    : QObject(parent)
{
}

EditProfileController::EditProfileController(ProfileServices &services, bool isTablet, QObject *parent)
    : QObject(parent)
    , m_services(&services)
    , m_isTablet(isTablet)
{
    // Made from C++, the object gets no componentComplete call, so the texts are read here.
    read();
}

void EditProfileController::classBegin()
{
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<ProfileServices>().get();
}

void EditProfileController::componentComplete()
{
    read();
}

void EditProfileController::read()
{
    if (!m_services)
        return;
    m_services->analytics.logEvent(AnalyticsEventKey::editProfilePage);
    const std::optional<User> user = m_services->currentUser();
    // Without an account the members keep their defaults and no change is signalled, though the
    // page view has been logged.
    if (!user)
        return;
    m_isCloud = user->isCloud;
    m_displayName = user->displayName.value_or(QString());
    m_emailAddress = user->emailAddress.value_or(QString());
    m_signature = user->signature.value_or(QString());
    m_avatarUrl = user->avatarURL.value_or(QString());
    Q_EMIT changed();
}

void EditProfileController::update(const QString &displayName, const QString &emailAddress, const QString &signature,
                                   const QString &password)
{
    if (!m_services || m_busy)
        return;
    const std::optional<User> user = m_services->currentUser();
    if (!user)
        return;
    m_busy = true;
    Q_EMIT changed();
    m_tasks.run(profileUpdate(*m_services, *user, {displayName, emailAddress, signature, password}), [this] {
        m_busy = false;
        // Done whatever the outcome, so after a refusal the members still hold the stored texts.
        // The cloud flag and the avatar stay as read when the page was made, and with no account
        // left the texts stay too.
        if (const std::optional<User> now = m_services->currentUser()) {
            m_displayName = now->displayName.value_or(QString());
            m_emailAddress = now->emailAddress.value_or(QString());
            m_signature = now->signature.value_or(QString());
        }
        Q_EMIT changed();
    });
}

void EditProfileController::changePassword()
{
    if (m_services)
        m_services->navigator.push(QStringLiteral("changePassword"));
}

void EditProfileController::back()
{
    if (m_services)
        m_services->navigator.replace(QStringLiteral("home"), {{QStringLiteral("page"), QStringLiteral("Settings")}});
}

void EditProfileController::systemBack()
{
    // Without services or a callable for the pane this falls to back(), which checks the services
    // itself.
    if (m_services && m_isTablet && m_services->hideSecondPane)
        m_services->hideSecondPane();
    else
        back();
}
