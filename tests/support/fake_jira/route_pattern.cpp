/*
 * Matches a path segment by segment against a pattern that the constructor has split once. Empty
 * segments are dropped on both sides, so doubled or trailing slashes make no difference.
 */
#include "support/fake_jira/route_pattern.h"

#include <QByteArrayList>

namespace fake_jira {

RoutePattern::RoutePattern(const QString &pattern)
    : m_text(pattern)
    , m_segments(pattern.split(u'/', Qt::SkipEmptyParts))
{
    if (!m_segments.isEmpty() && m_segments.last() == u"*") {
        m_prefix = true;
        m_segments.removeLast();
    }
}

std::optional<RouteParams> RoutePattern::match(const QByteArray &encodedPath) const
{
    // Split first, decode after: the other way round an encoded slash would add a segment.
    const QByteArrayList parts = encodedPath.split('/');
    QStringList segments;
    for (const QByteArray &part : parts) {
        if (!part.isEmpty())
            segments.append(QString::fromUtf8(QByteArray::fromPercentEncoding(part)));
    }
    // A path shorter than the pattern fails here, which keeps segments.at(i) in range below; a
    // longer one passes only with "*".
    if (segments.size() < m_segments.size() || (!m_prefix && segments.size() != m_segments.size()))
        return std::nullopt;

    RouteParams params;
    for (qsizetype i = 0; i < m_segments.size(); ++i) {
        const QString &want = m_segments.at(i);
        if (want.startsWith(u'{') && want.endsWith(u'}'))
            params.insert(want.mid(1, want.size() - 2), segments.at(i));
        else if (want != segments.at(i))
            return std::nullopt;
    }
    if (m_prefix)
        params.insert(QStringLiteral("*"), segments.mid(m_segments.size()).join(u'/'));
    return params;
}

} // namespace fake_jira
