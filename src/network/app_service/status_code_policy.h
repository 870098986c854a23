#pragma once

#include "core/bloc/owned_tasks.h"
#include "network/app_service/active_account.h"
#include "network/app_service/api_response.h"

#include <QString>

#include <QCoroTask>

#include <boost/json/value.hpp>

#include <functional>
#include <optional>

class ApiService;
class ApplicationLogger;
class PolicyPrompts;

/// The request facts the policy and the log record need.
struct PolicyRequest
{
    QString className;
    QString url;
    bool isLogin = false;
    bool isTempo = false;
    bool isPostDataRequired = true;
    std::optional<boost::json::value> postData;
    /// The account the request was made for; its record names that account.
    std::optional<ApiAccount> account;
    /// False when another account became active before the answer came: the
    /// answer then opens no prompt of the current account.
    bool accountActive = true;
};

/// The reaction of one HTTP service to an answer of a callback-style
/// request: the log record, the one-shot prompts (re-login, certificate,
/// token) and whether the callback runs.
class StatusCodePolicy
{
public:
    /// Logs to the service's file and probes tokens through its login client.
    explicit StatusCodePolicy(ApiService &api);

    StatusCodePolicy(const StatusCodePolicy &) = delete;
    StatusCodePolicy &operator=(const StatusCodePolicy &) = delete;

    enum class Outcome {
        /// Run the callback with the response.
        RunCallback,
        /// Run no callback; the request completes with no value (Tempo's 401).
        Stop,
    };

    /// Applies the policy to an answer. Throws ApiException for a status
    /// outside the table.
    Outcome apply(const ApiResponse &response, const PolicyRequest &request);
    /// The policy of a typed request's answer: it writes no record and calls no callback;
    /// a 401 of the account's own site opens the re-login, once, as `apply` does.
    void applyToTyped(int status, const PolicyRequest &request);
    /// Asks for a Tempo token (none is stored): the same page a Tempo 401 opens.
    void openTempoToken();
    /// Writes the record of a request that got no answer.
    void logMissingResponse(const PolicyRequest &request) const;

    /// What the policy shows and opens, once a view context exists; none
    /// (the start) opens nothing. The prompts must outlive the policy.
    void setPrompts(PolicyPrompts *prompts) { m_prompts = prompts; }

    /// The session-expiry flag: set while a prompt is open, cleared when it
    /// has been dealt with, so concurrent failures give one prompt.
    bool sessionExpiryHandled() const { return m_sessionExpiryHandled; }
    void setSessionExpiryHandled(bool handled) { m_sessionExpiryHandled = handled; }

    /// Probes of a personal access token not answered yet.
    int tokenProbesRunning() const { return m_probes.runningCount(); }

    /// True when the text holds an HTML tag.
    static bool containsHtmlTag(const QString &text);

private:
    ApplicationLogger loggerFor(const PolicyRequest &request, int status, std::optional<ApiResponse> response) const;
    void openSsoRelogin(PolicyPrompts &view, const QString &toast, const std::optional<ApiAccount> &account);
    QString sessionTimeoutText(PolicyPrompts &view) const;
    /// True when a 401 to this request means the account's session is gone and no prompt is open.
    bool rejectsSession(const PolicyRequest &request) const;
    void probeToken(const ApiAccount &account);
    std::function<void()> clearingFlag();

    ApiService &m_api;
    PolicyPrompts *m_prompts = nullptr;
    OwnedTasks m_probes;
    bool m_sessionExpiryHandled = false;
};
