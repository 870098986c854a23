#pragma once

#include <QString>

struct User;

#include <functional>
#include <optional>

/// What the HTTP layer reads of the signed-in account: its site, the stored
/// authentication value and kind, and what the request log records.
struct ApiAccount
{
    QString baseUrl;
    /// The stored account row's id; none for an account that is not stored.
    std::optional<qint64> rowId;
    /// The complete header value stored at login (a secret).
    QString authentication;
    /// The stored kind name: "Cookie", "", "generate_token", "Basic" or "PAT".
    QString authenticationType;
    bool isCloud = false;
    QString jiraVersion;
    /// The session's account counter when this account became active: an
    /// answer for an earlier account compares unequal to the active one.
    quint64 generation = 0;

    /// What the HTTP layer needs of a stored account row.
    static ApiAccount fromUser(const User &user);

    bool operator==(const ApiAccount &) const = default;
};

/// Reads the active account as the HTTP layer sees it, or none while nobody
/// is signed in. The app state component gives one over its current account
/// record to the HTTP service.
using AccountSource = std::function<std::optional<ApiAccount>()>;
