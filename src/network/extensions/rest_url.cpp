/*
 * Collects a URL in one string by appending, so calls must come in URL order, with path parts
 * before query items. The appending methods return the object itself for chaining.
 */
#include "network/extensions/rest_url.h"

#include <QUrl>

RestUrl::RestUrl(QString baseUrl)
    : m_text(std::move(baseUrl))
{
}

QString RestUrl::encode(const QString &value)
{
    // Percent-encoding yields plain ASCII, so the Latin-1 conversion loses nothing: "a b/c"
    // becomes "a%20b%2Fc".
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

RestUrl &RestUrl::path(QStringView fixed)
{
    m_text += fixed;
    return *this;
}

RestUrl &RestUrl::segment(const std::optional<QString> &value)
{
    m_text += value ? encode(*value) : QStringLiteral("null");
    return *this;
}

RestUrl &RestUrl::segment(qint64 value)
{
    m_text += QString::number(value);
    return *this;
}

void RestUrl::startQueryItem()
{
    // Adds "?" for the first item and "&" for later ones, but nothing when the text already ends
    // in either, which avoids "?&" and "&&".
    if (!m_text.contains(QLatin1Char('?')))
        m_text += QLatin1Char('?');
    else if (!m_text.endsWith(QLatin1Char('?')) && !m_text.endsWith(QLatin1Char('&')))
        m_text += QLatin1Char('&');
}

RestUrl &RestUrl::query(QStringView name, const std::optional<QString> &value)
{
    startQueryItem();
    m_text += name;
    m_text += QLatin1Char('=');
    m_text += value ? encode(*value) : QStringLiteral("null");
    return *this;
}

RestUrl &RestUrl::query(QStringView name, qint64 value)
{
    return query(name, QString::number(value));
}

RestUrl &RestUrl::fixedQuery(QStringView fixed)
{
    startQueryItem();
    m_text += fixed;
    return *this;
}
