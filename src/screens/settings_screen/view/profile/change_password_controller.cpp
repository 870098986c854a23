/*
 * Runs a password change as one coroutine, from checking the texts to signing out. The controller
 * adds the busy flag and the start; passwordChange works on the services and its own copies of the
 * texts, not on the controller. Each step must pass before the next: the check, the user's
 * consent, a current account, the site's acceptance. Then the new password is stored, push is
 * unregistered and the account is signed out, in that order.
 */
#include "screens/settings_screen/view/profile/change_password_controller.h"

#include "app/analytics/analytics_manager.h"
#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "network/extensions/profile/profile_api_calls.h"
#include "screens/settings_screen/edit_profile/profile_rules.h"
#include "screens/settings_screen/services/sign_out.h"
#include "screens/settings_screen/view/profile/profile_services.h"

#include <boost/json/object.hpp>

#include <QQmlEngine>

#include <exception>

namespace {

// The message is taken by reference, so the call has to be awaited in the expression that makes
// it, as each caller here does. A task kept in a variable could outlive a temporary message.
QCoro::Task<Dialogs::Answer> passwordAlert(ProfileServices &services, const QString &message, bool withCancel)
{
    DialogButtons buttons;
    // An empty cancel text asks for an alert with the OK button alone.
    if (!withCancel)
        buttons.cancelText.clear();
    co_return co_await services.dialogs.alertDialog(
        services.translate(QStringLiteral("alert"), QStringLiteral("Alert")), message, buttons);
}

// The change, on the scope's services alone, so that it may end after the page.
QCoro::Task<> passwordChange(ProfileServices &services, QString current, QString next, QString confirmation)
{
    const auto text = services.translate;
    // Each failed check shows its alert and ends the change; Confirm alone goes on past the
    // switch.
    switch (ProfileRules::checkPassword(current, next, confirmation)) {
    case ProfileRules::PasswordCheck::FillAllRequiredFields:
        co_await passwordAlert(
            services, text(QStringLiteral("fillAllRequiredField"), QStringLiteral("Please, fill all required fields")),
            false);
        co_return;
    case ProfileRules::PasswordCheck::OldPasswordSimilar:
        co_await passwordAlert(services,
                               text(QStringLiteral("theOldPasswordSimilar"),
                                    QStringLiteral("The new password must differ from the current one")),
                               false);
        co_return;
    case ProfileRules::PasswordCheck::ConfirmationDiffers:
        co_await passwordAlert(services,
                               text(QStringLiteral("theNewPassNotSameConfirmPass"),
                                    QStringLiteral("The new password and its confirmation differ")),
                               false);
        co_return;
    case ProfileRules::PasswordCheck::Confirm:
        break;
    }
    const Dialogs::Answer answer = co_await passwordAlert(
        services,
        text(QStringLiteral("confirmChangePassword"), QStringLiteral("Do you want to change your password?")), true);
    if (answer != Dialogs::Answer::Submitted)
        co_return;
    // Read after the question is answered, so the account used is the one current at that moment,
    // and the change ends here if there is none.
    const std::optional<User> user = services.currentUser();
    if (!user)
        co_return;
    boost::json::object body;
    body["password"] = next.toStdString();
    body["currentPassword"] = current.toStdString();
    // C++ does not allow co_await in a catch handler, so the text is carried out of it and the
    // alert is shown below.
    QString failure;
    try {
        co_await services.profile.updatePassword(user->baseUrl.value_or(QString()), user->username.value_or(QString()),
                                                 std::move(body));
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    if (!failure.isEmpty()) {
        // Said, not kept quiet: the account stays signed in with its old password.
        co_await passwordAlert(services, failure, false);
        co_return;
    }
    // Only a change the site took ends push for the device; the old password signs nothing in now.
    services.storeAccount(ProfileRules::withChangedPassword(*user, next));
    // Both steps are awaited, so the page's busy flag stays set until the sign-out call ends.
    co_await services.signOut.unregisterPush();
    co_await services.signOut.signOut(false);
}

} // namespace

ChangePasswordController::ChangePasswordController(QObject *parent)
    : QObject(parent)
{
}

ChangePasswordController::ChangePasswordController(ProfileServices &services, QObject *parent)
    : QObject(parent)
    , m_services(&services)
{
    // Logged here because componentComplete, which logs it for a page made by QML, is not called
    // for an object made in C++.
    services.analytics.logEvent(AnalyticsEventKey::chanePasswordPage);
}

void ChangePasswordController::classBegin()
{
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<ProfileServices>().get();
}

void ChangePasswordController::componentComplete()
{
    if (m_services)
        m_services->analytics.logEvent(AnalyticsEventKey::chanePasswordPage);
}

void ChangePasswordController::update(const QString &currentPassword, const QString &newPassword,
                                      const QString &confirmPassword)
{
    // Besides a second tap, a sign-out already running blocks the change, since the change itself
    // ends in one.
    if (!m_services || m_busy || m_services->signOut.running())
        return;
    m_busy = true;
    Q_EMIT changed();
    m_tasks.run(passwordChange(*m_services, currentPassword, newPassword, confirmPassword), [this] {
        m_busy = false;
        Q_EMIT changed();
    });
}

void ChangePasswordController::back()
{
    if (m_services)
        m_services->navigator.pop();
}
