#pragma once

#include "network/app_service/active_account.h"
#include "network/app_service/api_response.h"

#include <QString>

#include <boost/json/value.hpp>

#include <optional>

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

/// The app-wide reaction to an answer of a callback-style request: the log
/// record, the one-shot prompts (re-login, certificate, token) and whether the
/// callback runs.
class StatusCodePolicy
{
public:
    enum class Outcome {
        /// Run the callback with the response.
        RunCallback,
        /// Run no callback; the request completes with no value (Tempo's 401).
        Stop,
    };

    /// Applies the policy to an answer. Throws ApiException for a status
    /// outside the table.
    static Outcome apply(const ApiResponse &response, const PolicyRequest &request);
    /// Writes the record of a request that got no answer.
    static void logMissingResponse(const PolicyRequest &request);

    /// The session-expiry flag: set while a prompt is open, cleared when it
    /// has been dealt with, so concurrent failures give one prompt.
    static bool sessionExpiryHandled();
    static void setSessionExpiryHandled(bool handled);

    /// True when the text holds an HTML tag.
    static bool containsHtmlTag(const QString &text);
};
