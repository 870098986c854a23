/*
 * Removes secrets from text before it is logged, in two ways. Name rules hide whatever stands
 * under a telling name in a URL, a JSON value or free text, without knowing the value. Value rules
 * take the secrets out of an account's credential headers and replace them wherever they appear.
 * The two complement each other: callers apply the name rules first, then masked() with the list
 * from secretsOf().
 */
#include "network/app_service/logger/log_redaction.h"

#include "network/app_service/active_account.h"
#include "network/app_service/api_response.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <boost/json.hpp>

#include <algorithm>

namespace {
const QString kSecretNamePattern = QStringLiteral(
    "[A-Za-z0-9_.-]*(?:password|passwd|token|secret|authorization|cookie|registration|fcm|apikey|api_key|session|"
    "deviceid)"
    "[A-Za-z0-9_.-]*");
} // namespace

const QString &LogRedaction::hidden()
{
    static const QString text = QStringLiteral("<hidden>");
    return text;
}

// The whole name must match, but the pattern allows other characters around the telling word:
// "accessToken" and "X-Session-Id" are secret, "author" is not.
bool LogRedaction::isSecretName(const QString &name)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(kSecretNamePattern),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(name).hasMatch();
}

QString LogRedaction::url(const QString &text)
{
    QUrl url(text);
    if (!url.userInfo().isEmpty()) {
        url.setUserInfo(QString());
        if (!url.hasQuery())
            return url.toString();
    }
    if (!url.hasQuery())
        return text;
    QUrlQuery query(url);
    bool changed = false;
    auto items = query.queryItems(QUrl::FullyEncoded);
    for (auto &[key, value] : items) {
        // The name is decoded before it is judged, so "access%5Ftoken" is recognised as
        // "access_token".
        if (isSecretName(QUrl::fromPercentEncoding(key.toUtf8()))) {
            value = hidden();
            changed = true;
        }
    }
    if (!changed)
        return text;
    query.setQueryItems(items);
    url.setQuery(query);
    return url.toString();
}

// Returns a redacted copy and leaves the input as it is. A member with a secret name is replaced
// whole, whatever its type, so {"token":{"id":1}} loses the inner object too. Other texts still
// pass through text(), since a credential may stand inside a message.
boost::json::value LogRedaction::json(const boost::json::value &value)
{
    if (const auto *object = value.if_object()) {
        boost::json::object copy;
        for (const auto &member : *object) {
            const QString key = QString::fromUtf8(member.key().data(), qsizetype(member.key().size()));
            if (isSecretName(key))
                copy[member.key()] = hidden().toStdString();
            else
                copy[member.key()] = json(member.value());
        }
        return copy;
    }
    if (const auto *array = value.if_array()) {
        boost::json::array copy;
        for (const auto &item : *array)
            copy.push_back(json(item));
        return copy;
    }
    if (const auto *string = value.if_string())
        return boost::json::string(text(QString::fromUtf8(string->data(), qsizetype(string->size()))).toStdString());
    return value;
}

QString LogRedaction::text(const QString &input)
{
    static const QRegularExpression credential(QStringLiteral("\\b(Basic|Bearer)\\s+[A-Za-z0-9+/=._~-]+"),
                                               QRegularExpression::CaseInsensitiveOption);
    // Group 1 keeps the name and its separator, while the value is replaced together with its
    // quotes: token=abc&page=2 becomes token=<hidden>&page=2.
    static const QRegularExpression pair(
        QStringLiteral("(\"?(%1)\"?\\s*[:=]\\s*)(\"[^\"]*\"|[^&\\s,;}\"]+)").arg(kSecretNamePattern),
        QRegularExpression::CaseInsensitiveOption);
    // Jira's session cookies named in a sentence, their value after a blank ("JSESSIONID 8F1C..."):
    // a value holds a digit, a word ("the JSESSIONID cookie") none.
    static const QRegularExpression namedCookie(
        QStringLiteral("\\b(JSESSIONID|SAMLSESSID|cloud\\.session\\.token|tenant\\.session\\.token|"
                       "atlassian\\.xsrf\\.token|seraph\\.rememberme\\.cookie)(\\s+)"
                       "(?=[^\\s,;\"'<>()]*[0-9])[^\\s,;\"'<>()]{6,}"),
        QRegularExpression::CaseInsensitiveOption);
    QString result = input;
    // Scheme credentials must go first. "Authorization: Bearer abc" becomes "Authorization: Bearer
    // <hidden>", and the pair rule then hides the word "Bearer" too. In the other order the pair
    // rule would take only "Bearer", and "abc" would stay with no scheme left to mark it.
    result.replace(credential, QStringLiteral("\\1 ") + hidden());
    result.replace(pair, QStringLiteral("\\1") + hidden());
    result.replace(namedCookie, QStringLiteral("\\1\\2") + hidden());
    return result;
}

// Bytes that parse as JSON are redacted by member name and written compactly; others are treated
// as free text.
QString LogRedaction::body(const QByteArray &bytes)
{
    if (const auto parsed = ApiResponse::parseJson(bytes))
        return QString::fromStdString(boost::json::serialize(json(*parsed)));
    return text(QString::fromUtf8(bytes));
}

QStringList LogRedaction::secretsOf(const std::optional<ApiAccount> &account)
{
    if (!account)
        return {};
    return secretsOfHeaders({account->authentication});
}

// Collects each header value whole and in its parts, because a part may turn up alone. A Basic
// header whose credential decodes to "ann:secret9" yields the full header, the encoded credential
// and "secret9".
QStringList LogRedaction::secretsOfHeaders(const QStringList &headerValues)
{
    QStringList found;
    for (const QString &header : headerValues) {
        const QString value = header.trimmed();
        found << value;
        const QString scheme = value.section(QLatin1Char(' '), 0, 0);
        if (scheme.compare(QLatin1String("Basic"), Qt::CaseInsensitive) == 0
            || scheme.compare(QLatin1String("Bearer"), Qt::CaseInsensitive) == 0) {
            const QString credential = value.mid(scheme.size()).trimmed();
            found << credential;
            if (scheme.compare(QLatin1String("Basic"), Qt::CaseInsensitive) == 0)
                found << QString::fromUtf8(QByteArray::fromBase64(credential.toLatin1())).section(QLatin1Char(':'), 1);
        } else {
            // A cookie header: each cookie's value, whatever the cookie is called.
            for (const QString &cookie : value.split(QLatin1Char(';')))
                found << cookie.section(QLatin1Char('='), 1).trimmed();
        }
    }
    // Short values would hide ordinary words and numbers.
    constexpr qsizetype shortest = 6;
    found.removeIf([](const QString &secret) { return secret.size() < shortest; });
    found.removeDuplicates();
    // Longest first, as masked() replaces in list order: with "abc123" before "abc123xyz", the
    // longer value would leave "<hidden>xyz" behind.
    std::sort(found.begin(), found.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return found;
}

// Expects the longest secrets first and no empty ones, since an empty text matches between all
// characters; lists from secretsOfHeaders() meet both conditions.
QString LogRedaction::masked(QString text, const QStringList &secrets)
{
    for (const QString &secret : secrets) {
        text.replace(secret, hidden());
        // A secret inside a URL may be percent-encoded: "a/b+c12" is also looked for as
        // "a%2Fb%2Bc12".
        const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(secret));
        if (encoded != secret)
            text.replace(encoded, hidden());
    }
    return text;
}

// The limit applies to the kept part; the note with the number of dropped characters comes on top
// of it.
QString LogRedaction::capped(const QString &input)
{
    if (input.size() <= maxLoggedCharacters)
        return input;
    return input.left(maxLoggedCharacters)
        + QStringLiteral("… (%1 more characters)").arg(input.size() - maxLoggedCharacters);
}
