#include "network/app_service/status_code_policy.h"

#include "network/api_repository/authenticate_user.h"
#include "network/app_service/active_account.h"
#include "network/app_service/api_failure.h"
#include "network/app_service/logger/application_logger.h"
#include "network/app_service/policy_prompts.h"
#include "network/common/auth_headers.h"

#include <QRegularExpression>

namespace {
bool &flag()
{
    static bool handled = false;
    return handled;
}

void clearFlag()
{
    flag() = false;
}

ApplicationLogger loggerFor(const PolicyRequest &request, int status, std::optional<ApiResponse> response)
{
    return ApplicationLogger::getLogger(request.className, request.url,
                                        request.isPostDataRequired ? request.postData : std::nullopt, status,
                                        std::move(response))
        .forAccount(request.account);
}

/// The prompts when a view context is stored.
PolicyPrompts *prompts()
{
    return PolicyPrompts::instance();
}

void openSsoRelogin(PolicyPrompts &view, const QString &toast, const std::optional<ApiAccount> &account)
{
    // Without an account there is nothing to renew: no toast, no page, no flag.
    if (!account)
        return;
    view.showToast(toast);
    flag() = true;
    view.openSsoRelogin(*account, view.translate(QStringLiteral("ssoLoginUsingWeb"), QStringLiteral("Login using web")),
                        clearFlag);
}

QString sessionTimeoutText(PolicyPrompts &view)
{
    return view.translate(QStringLiteral("sessionTimeout"), QStringLiteral("Session timeout"));
}

QCoro::Task<> probeToken(ApiAccount account)
{
    try {
        co_await AuthenticateUser::getUserViaAccountId(account.baseUrl, AuthHeaders::createAuthHeader(account));
        co_return;
    } catch (...) {
    }
    PolicyPrompts *view = prompts();
    // Another account became active during the probe: its screens stay as they are.
    if (!view || flag() || ActiveAccount::current() != account)
        co_return;
    view->showToast(QStringLiteral("Session Expired! Generate a new token."));
    flag() = true;
    view->openGenerateToken(account, clearFlag);
}

bool isHtmlContent(const ApiResponse &response)
{
    for (const QString &value : response.headers.values(QStringLiteral("content-type"))) {
        if (value.contains(QLatin1String("text/html")))
            return true;
    }
    return false;
}
} // namespace

bool StatusCodePolicy::sessionExpiryHandled()
{
    return flag();
}

void StatusCodePolicy::setSessionExpiryHandled(bool handled)
{
    flag() = handled;
}

bool StatusCodePolicy::containsHtmlTag(const QString &text)
{
    static const QRegularExpression tag(QStringLiteral(R"(</?[\w\s=".':;#-/?+]+>)"));
    return tag.match(text).hasMatch();
}

void StatusCodePolicy::logMissingResponse(const PolicyRequest &request)
{
    loggerFor(request, 404, std::nullopt).error();
}

StatusCodePolicy::Outcome StatusCodePolicy::apply(const ApiResponse &response, const PolicyRequest &request)
{
    const int status = response.statusCode.value_or(0);
    // An answer for an account that is no longer active prompts nothing.
    PolicyPrompts *view = request.accountActive ? prompts() : nullptr;

    if (status >= 200 && status <= 299) {
        loggerFor(request, status, std::nullopt).info();
        if (status == 200 && !request.isLogin && view && !flag() && isHtmlContent(response)) {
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
        const QString body = response.isJson() ? QString() : response.bodyText();
        if (status == 400 && !request.isLogin && view && !flag()
            && body.contains(QLatin1String("No required SSL certificate was sent"))) {
            view->removeToastBars();
            view->showCertificateToastBar(clearFlag);
            flag() = true;
        } else if (status == 401 && !request.isLogin && view && !flag()
                   && response.bodyText().contains(QLatin1String("Unauthorized (401)"))) {
            openSsoRelogin(*view, sessionTimeoutText(*view), request.account);
        } else if (status == 403 && !request.isLogin && view && !flag()) {
            const auto &account = request.account;
            if (account && account->authenticationType == QLatin1String("PAT")) {
                // Runs on its own: the caller gets its answer meanwhile.
                [[maybe_unused]] auto probe = probeToken(*account);
            }
        }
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

    throw ApiException(QStringLiteral("Error occurred while Communication with Server with StatusCode: %1").arg(status));
}
