/*
 * Takes a typed token through a check against Tempo and, when it is accepted, onto the user's
 * record. save() starts the check() coroutine and handles its outcome, while check() itself stores
 * the token, shows the toast and pops the token pages. m_checking guards the run, so one
 * controller has a single check under way. The services must be set, by the constructor or by
 * componentComplete(), before save() or openGenerateToken() is called.
 */
#include "screens/tempo_time_sheets_screen/token/tempo_token_controller.h"

#include "core/injections/engine_scope.h"
#include "core/injections/get_it.h"
#include "core/navigation/dialogs.h"
#include "core/navigation/navigator.h"
#include "core/navigation/toasts.h"
#include "network/common/site_helpers.h"
#include "network/extensions/tempo/tempo_api_calls.h"
#include "screens/tempo_time_sheets_screen/tempo_services.h"

#include <QQmlEngine>

TempoTokenController::TempoTokenController(QObject *parent)
    : QObject(parent)
{
}

TempoTokenController::TempoTokenController(TempoServices &services, QObject *parent)
    : QObject(parent)
    , m_services(&services)
{
}

void TempoTokenController::componentComplete()
{
    // qmlEngine() gives null for an object made outside QML; services passed to the constructor
    // then stay in place.
    if (QQmlEngine *engine = qmlEngine(this))
        m_services = scopeOf(engine).get<TempoServices>().get();
}

TempoTokenController::~TempoTokenController() = default;

void TempoTokenController::setToken(const QString &text)
{
    // An unchanged text sends no signal. A token not yet set differs from an empty text, so a
    // first empty text is stored and signalled.
    if (m_token == text)
        return;
    m_token = text;
    Q_EMIT changed();
}

void TempoTokenController::clearToken()
{
    m_token.reset();
    Q_EMIT changed();
}

void TempoTokenController::save()
{
    // Nothing starts for an empty token or while a check runs, so a double press sends one
    // request.
    if (!canSave() || m_checking)
        return;
    m_checking = true;
    Q_EMIT changed();
    m_tasks.run(check(*m_services, token()), [this](Outcome outcome) {
        // m_checking stays true here, so a later save() on this controller returns at its guard.
        if (outcome == Outcome::Accepted)
            return;
        // Cleared before the dialog is run, so saving again does not depend on the dialog being
        // answered.
        m_checking = false;
        Q_EMIT changed();
        // A check that reached no server says nothing of the token.
        const QString message = outcome == Outcome::NoConnection ? SiteHelpers::connectionErrorText()
                                                                 : QStringLiteral("The token enterred is not valid.");
        m_tasks.run(m_services->dialogs.alertDialog(m_services->translate(QStringLiteral("error"), QStringLiteral("Error")),
                                                    message, DialogButtons{QString(), QStringLiteral("ok")}),
                    [](Dialogs::Answer) {});
    });
}

// Takes the text by value: the coroutine keeps its own copy while it is suspended, and later edits
// of the field do not change what is stored.
QCoro::Task<TempoTokenController::Outcome> TempoTokenController::check(TempoServices &services, QString typed)
{
    // The account the token was typed for, whichever is active when Tempo answers.
    const std::optional<User> typedFor = services.currentUser();
    TempoApiCalls calls(services.api, {services.currentUser, services.hosts});
    const TempoAnswer answer = co_await calls.getTempoGlobalConfiguration(typed);
    if (!answer)
        co_return Outcome::NoConnection;
    // Any status but 200 counts as a refusal, a 500 as much as a 401. So does a 200 when no user
    // was active at the start, as there is no record to store the token on.
    if (answer->statusCode != 200 || !typedFor)
        co_return Outcome::Refused;
    User updated = *typedFor;
    updated.tempoCloudAuthenticationToken = typed;
    services.updateUser(std::move(updated));
    Toasts::Options options;
    options.length = Toasts::Length::Long;
    services.toasts.show(services.translate(QStringLiteral("tokenSavedSuccessfully"), QStringLiteral("Token saved successfully")),
                         options);
    // Both token pages go, and only they: the page whose request failed stays.
    Navigator &navigator = services.navigator;
    // With the generate page on top of the token page this pops twice; with the token page alone,
    // once. The break ends the loop when pop() fails, as the current name might then never change.
    while (navigator.currentName() == generateScreen || navigator.currentName() == authenticateScreen)
        if (!navigator.pop())
            break;
    co_return Outcome::Accepted;
}

QString TempoTokenController::integrationPageUrl() const
{
    const std::optional<User> user = m_services->currentUser();
    QString site = user ? user->cloudCustomDomainUrl.value_or(QString()) : QString();
    // An empty custom domain counts as a missing one, and the base URL takes its place.
    if (site.isEmpty())
        site = user ? user->baseUrl.value_or(QString()) : QString();
    // The path added below starts with its own slash, so a site ending in "//" loses both of its
    // slashes first.
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    return site + QStringLiteral("/plugins/servlet/ac/io.tempo.jira/tempo-app#!/configuration/api-integration");
}

void TempoTokenController::openGenerateToken()
{
    m_services->navigator.push(QStringLiteral("webView"),
                              {{QStringLiteral("url"), integrationPageUrl()},
                               {QStringLiteral("title"), m_services->translate(QStringLiteral("generateToken"),
                                                                              QStringLiteral("Generate Token"))}});
}
