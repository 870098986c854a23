/*
 * Builds the address that serves an attribute's options and reads the answer into a list. Both
 * functions return none instead of a partial result when their input does not fit.
 */
#include "screens/tempo_time_sheets_screen/log_time/tempo_external_list.h"

#include <QRegularExpression>

#include <boost/json.hpp>

namespace tempo_external_list {

std::optional<QUrl> requestUrl(const QString &externalUrl, const QString &issueKey, const QString &baseUrl)
{
    if (!externalUrl.toLower().contains(QLatin1String("issuekey")))
        return std::nullopt;
    QString path = externalUrl;
    // Encoding keeps characters such as "/" or "?" in the key from changing the address's
    // structure.
    path.replace(QLatin1String("{IssueKey}"), QString::fromLatin1(QUrl::toPercentEncoding(issueKey)));
    QString site = baseUrl;
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    const QUrl base(site);
    const QUrl url(site + path);
    // The path alone must not move the request elsewhere ("@host", "/../", a second scheme).
    const QString basePath = base.path() + QLatin1Char('/');
    // With a base path of "/jira", "/jira2/x" fails the prefix test, and "/jira/../x" passes it
    // but fails the last one, since it normalizes to "/x".
    if (!base.isValid() || !url.isValid() || url.scheme() != base.scheme() || url.host() != base.host()
        || url.port() != base.port() || !url.userInfo().isEmpty() || !url.path().startsWith(basePath)
        || url.adjusted(QUrl::NormalizePathSegments).path() != url.path())
        return std::nullopt;
    return url;
}

std::optional<QStringList> optionsOf(const QByteArray &body)
{
    // Trimming comes first so that the anchors meet the wrapper: fn({"values":[]}); becomes
    // {"values":[]}, which gives an empty list, not none.
    static const QRegularExpression wrapper(QStringLiteral("^fn\\(|\\);?$"));
    QString text = QString::fromUtf8(body).trimmed();
    text.remove(wrapper);
    boost::system::error_code failed;
    const boost::json::value parsed = boost::json::parse(text.toStdString(), failed);
    const boost::json::value *values = !failed && parsed.is_object() ? parsed.as_object().if_contains("values") : nullptr;
    if (!values || !values->is_array())
        return std::nullopt;
    QStringList options;
    for (const boost::json::value &option : values->as_array()) {
        const boost::json::value *value = option.is_object() ? option.as_object().if_contains("value") : nullptr;
        // A record without a string "value" adds an empty entry, so positions match the answer's.
        options << (value && value->is_string() ? QString::fromUtf8(value->get_string().c_str()) : QString());
    }
    return options;
}

} // namespace tempo_external_list
