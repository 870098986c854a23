/*
 * Turns the status of an answer into a log record, a possible prompt and the decision whether the
 * callback runs. Callback-style requests go through apply, typed ones through applyToTyped, which
 * acts on a 401 only. Both share m_sessionExpiryHandled: opening a re-login sets it, and the
 * callback handed to the prompt clears it again. A 403 on a token account takes a detour, because
 * a probe request runs on its own and its result decides later about the prompt.
 */
#include "network/app_service/status_code_policy.h"

#include "network/api_repository/authenticate_user.h"
#include "network/app_service/api_failure.h"
#include "network/app_service/api_service.h"
#include "network/app_service/credential_rule.h"
#include "network/app_service/logger/application_logger.h"
#include "network/app_service/policy_prompts.h"
#include "network/common/auth_headers.h"

#include <QRegularExpression>

namespace {
// Looks for the type anywhere in each header value, so "text/html; charset=utf-8" counts as well.
bool isHtmlContent(const ApiResponse &response)
{
    for (const QString &value : response.headers.values(QStringLiteral("content-type"))) {
        if (value.contains(QLatin1String("text/html")))
            return true;
    }
    return false;
}

// True when the token still answers; it reaches only the service, not the policy.
QCoro::Task<bool> tokenStillWorks(ApiService &api, ApiAccount account)
{
    // Any exception, not just a refused token, ends as false. The account is taken by value
    // because the coroutine can still be suspended after the caller has returned.
    try {
        AuthenticateUser probe(api);
        co_await probe.getUserViaAccountId(account.baseUrl, AuthHeaders::createAuthHeader(account));
        co_return true;
    } catch (...) {
    }
    co_return false;
}
// The account's own site rejected its credentials; a 401 of another host (Tempo, a
// content host) says nothing about the account's session.
bool isOwnSite(const PolicyRequest &request)
{
    // A URL without a scheme, such as "/rest/x", names no other host and counts as the account's
    // site; without an account the answer is false.
    const QUrl target(request.url);
    return request.account && (target.isRelative() || CredentialRule::sameOrigin(target, QUrl(request.account->baseUrl)));
}
} // namespace

StatusCodePolicy::StatusCodePolicy(ApiService &api) : m_api(api) {}

ApplicationLogger StatusCodePolicy::loggerFor(const PolicyRequest &request, int status,
                                              std::optional<ApiResponse> response) const
{
    // Post data goes into the record only when the request asks for it.
    return ApplicationLogger::getLogger(m_api.logOutput(), request.account, request.className, request.url,
                                        request.isPostDataRequired ? request.postData : std::nullopt, status,
                                        std::move(response));
}

std::function<void()> StatusCodePolicy::clearingFlag()
{
    // The callback holds a plain pointer to this policy, so it may run only while the policy
    // exists.
    return [this] { m_sessionExpiryHandled = false; };
}

void StatusCodePolicy::openSsoRelogin(PolicyPrompts &view, const QString &toast,
                                      const std::optional<ApiAccount> &account)
{
    // Without an account there is nothing to renew: no toast, no page, no flag.
    if (!account)
        return;
    view.showToast(toast);
    // Set before the page opens, so that a callback run during the opening call still leaves the
    // flag cleared.
    m_sessionExpiryHandled = true;
    view.openSsoRelogin(*account, view.translate(QStringLiteral("ssoLoginUsingWeb"), QStringLiteral("Login using web")),
                        clearingFlag());
}

QString StatusCodePolicy::sessionTimeoutText(PolicyPrompts &view) const
{
    return view.translate(QStringLiteral("sessionTimeout"), QStringLiteral("Session timeout"));
}

void StatusCodePolicy::probeToken(const ApiAccount &account)
{
    // Runs on its own: the caller gets its answer meanwhile.
    m_probes.run(tokenStillWorks(m_api, account), [this, account](bool works) {
        // The prompts and the flag are read when the probe ends, not when it starts, as both can
        // change meanwhile. If two 403 answers start two probes and both fail, the first sets the
        // flag and the second returns here.
        PolicyPrompts *view = m_prompts;
        // Another account became active during the probe: its screens stay as they are.
        if (works || !view || m_sessionExpiryHandled || m_api.currentAccount() != account)
            return;
        view->showToast(QStringLiteral("Session Expired! Generate a new token."));
        m_sessionExpiryHandled = true;
        view->openGenerateToken(account, clearingFlag());
    });
}

bool StatusCodePolicy::containsHtmlTag(const QString &text)
{
    // Compiled once. It needs "<", an optional "/", at least one listed character and ">": "<b>"
    // and "</div>" match, while "a < b" has no closing ">" and "<!DOCTYPE html>" fails on the "!".
    static const QRegularExpression tag(QStringLiteral(R"(</?[\w\s=".':;#-/?+]+>)"));
    return tag.match(text).hasMatch();
}

void StatusCodePolicy::logMissingResponse(const PolicyRequest &request) const
{
    // No status arrived, so the record carries 404 and no response.
    loggerFor(request, 404, std::nullopt).error();
}

bool StatusCodePolicy::rejectsSession(const PolicyRequest &request) const
{
    // Jira words its 401 in many ways (JSON, HTML, plain text): the status and the site decide.
    // A Tempo request's 401 is about the Tempo token, which the Tempo check below asks for.
    return !request.isLogin && !request.isTempo && request.accountActive && m_prompts && !m_sessionExpiryHandled && isOwnSite(request);
}

void StatusCodePolicy::openTempoToken()
{
    if (m_prompts)
        m_prompts->openTempoToken();
}

void StatusCodePolicy::applyToTyped(int status, const PolicyRequest &request)
{
    // rejectsSession is false while no prompts are set, which makes dereferencing m_prompts valid
    // here.
    if (status == 401 && rejectsSession(request))
        openSsoRelogin(*m_prompts, sessionTimeoutText(*m_prompts), request.account);
}

StatusCodePolicy::Outcome StatusCodePolicy::apply(const ApiResponse &response, const PolicyRequest &request)
{
    // An answer without a status becomes 0, matches no branch below and ends in the exception.
    const int status = response.statusCode.value_or(0);
    // An answer for an account that is no longer active prompts nothing.
    PolicyPrompts *view = request.accountActive ? m_prompts : nullptr;

    if (status >= 200 && status <= 299) {
        loggerFor(request, status, std::nullopt).info();
        // A 200 can carry a web login page in place of the requested data. The content type is
        // checked first, so the body is turned into text only for HTML answers; the callback runs
        // either way.
        if (status == 200 && !request.isLogin && view && !m_sessionExpiryHandled && isHtmlContent(response)) {
            const QString body = response.bodyText();
            if (containsHtmlTag(body) && body.contains(QLatin1String("Microsoft")))
                openSsoRelogin(*view, QStringLiteral(" ") + sessionTimeoutText(*view), request.account);
        }
        return Outcome::RunCallback;
    }

    if (status == 307) {
        loggerFor(request, status, std::nullopt).error();
        if (view)
            openSsoRelogin(*view, QStringLiteral(" ") + sessionTimeoutText(*view), request.account);
        return Outcome::RunCallback;
    }

    if (status == 400 || status == 401 || status == 403 || status == 404) {
        loggerFor(request, status, response).error();
        // A JSON body is left out of the text search below, so the certificate message is found
        // only in other bodies.
        const QString body = response.isJson() ? QString() : response.bodyText();
        if (status == 400 && !request.isLogin && view && !m_sessionExpiryHandled
            && body.contains(QLatin1String("No required SSL certificate was sent"))) {
            view->removeToastBars();
            view->showCertificateToastBar(clearingFlag());
            m_sessionExpiryHandled = true;
        } else if (status == 401 && rejectsSession(request)) {
            // view cannot be null here: rejectsSession requires both an active account and
            // prompts, the two conditions that set it.
            openSsoRelogin(*view, sessionTimeoutText(*view), request.account);
        } else if (status == 403 && !request.isLogin && view && !m_sessionExpiryHandled) {
            // A 403 may just mean a missing permission, so the token is tried on another request
            // before the user is asked for a new one. Accounts of other authentication types get
            // no prompt.
            const auto &account = request.account;
            if (account && account->authenticationType == QLatin1String("PAT"))
                probeToken(*account);
        }
        // rejectsSession leaves Tempo requests out, so this page never opens on top of a re-login.
        // The callback is skipped even when there is no view to show the page.
        if (request.isTempo && status == 401) {
            if (view)
                view->openTempoToken();
            return Outcome::Stop;
        }
        return Outcome::RunCallback;
    }

    if (status == 500) {
        loggerFor(request, status, response).error();
        return Outcome::RunCallback;
    }

    // Reached by statuses such as 302, 409 or 502, for which this method has written no record.
    throw ApiException(QStringLiteral("Error occurred while Communication with Server with StatusCode: %1").arg(status));
}
