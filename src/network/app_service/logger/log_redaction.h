#pragma once

#include <QString>
#include <QStringList>

#include <boost/json/value.hpp>

#include <optional>

struct ApiAccount;

/// Keeps secrets out of the log file and the console: values under secret
/// names (passwords, tokens, authorization and cookie values, push
/// registration ids) and credential texts inside free text are replaced by
/// "<hidden>"; the account's own secret values are hidden wherever they
/// appear, whatever they are named.
class LogRedaction
{
public:
    /// True for a key or parameter name that holds a secret.
    static bool isSecretName(const QString &name);
    /// A URL without its user info and with its secret query values hidden.
    static QString url(const QString &url);
    /// A copy of the JSON value with every secret member hidden, at any depth.
    static boost::json::value json(const boost::json::value &value);
    /// Free text with "Basic …"/"Bearer …" credentials and "name=value" or
    /// "name": "value" pairs under secret names hidden.
    static QString text(const QString &text);

    /// A body for the log: a JSON body redacted member by member and written
    /// compactly, any other body as redacted text.
    static QString body(const QByteArray &body);
    /// The account's secret values: its stored header value, the credential
    /// in it and a Basic header's password, or each value of a cookie
    /// header; longest first. None without an account.
    static QStringList secretsOf(const std::optional<ApiAccount> &account);
    /// The same for the values of Authorization and Cookie headers a
    /// request carried, whoever's they are.
    static QStringList secretsOfHeaders(const QStringList &headerValues);
    /// The text with every one of the values, as it is and percent-encoded, hidden.
    static QString masked(QString text, const QStringList &secrets);

    /// The text cut to maxLoggedCharacters, saying how much was left out.
    static QString capped(const QString &text);

    /// The most characters of a response a log record or console line keeps.
    static constexpr qsizetype maxLoggedCharacters = 10'000;

    static const QString &hidden();
};
