/*
 * Looks up query items and headers of a received request by scanning its lists in order, and
 * decodes raw queries into such lists. Null and empty are kept apart throughout: null means
 * absent, empty means sent without a value.
 */
#include "support/fake_jira/recorded_request.h"

namespace fake_jira {

QString RecordedRequest::queryValue(const QString &name) const
{
    for (const auto &[key, value] : query) {
        if (key == name)
            return value;
    }
    return {};
}

QStringList RecordedRequest::queryValues(const QString &name) const
{
    QStringList values;
    for (const auto &[key, value] : query) {
        if (key == name)
            values.append(value);
    }
    return values;
}

bool RecordedRequest::hasQueryItem(const QString &name) const
{
    for (const auto &item : query) {
        if (item.first == name)
            return true;
    }
    return false;
}

QByteArray RecordedRequest::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        // A header sent without a value comes back empty but not null, because hasHeader reads
        // null as absent.
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value.isNull() ? QByteArray("") : value;
    }
    return {};
}

bool RecordedRequest::hasHeader(const QByteArray &name) const
{
    return !header(name).isNull();
}

bool RecordedRequest::carriesCredentials() const
{
    // Presence is enough: an empty Cookie header counts too.
    return hasHeader("Authorization") || hasHeader("Cookie") || !clientCertificate.isNull();
}

QList<QPair<QString, QString>> RecordedRequest::decodeQuery(const QByteArray &rawQuery)
{
    const auto decode = [](QByteArray part) {
        // Must come before percent-decoding, so that an encoded plus survives: "a%2Bb+c" becomes
        // "a+b c".
        part.replace('+', ' ');
        const QString text = QString::fromUtf8(QByteArray::fromPercentEncoding(part));
        // A present item never reads as absent, even when its value is empty.
        return text.isNull() ? QStringLiteral("") : text;
    };
    QList<QPair<QString, QString>> items;
    for (const QByteArray &pair : rawQuery.split('&')) {
        if (pair.isEmpty())
            continue;
        // Only the first "=" splits: "a=b=c" gives "a" and "b=c", and a lone "flag" gets an empty
        // value.
        const qsizetype equals = pair.indexOf('=');
        if (equals < 0)
            items.append({decode(pair), QStringLiteral("")});
        else
            items.append({decode(pair.left(equals)), decode(pair.mid(equals + 1))});
    }
    return items;
}

} // namespace fake_jira
