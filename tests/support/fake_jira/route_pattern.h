#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace fake_jira {

/// Values captured from a path by a RoutePattern, by placeholder name.
using RouteParams = QHash<QString, QString>;

/// A path pattern such as "/rest/api/{version}/issue/{key}".
/// "{name}" captures one whole path segment (percent-decoded, so "%2F" stays inside it);
/// a last segment "*" matches any rest of the path, including none, and captures it as "*".
class RoutePattern
{
public:
    explicit RoutePattern(const QString &pattern);

    /// The captures when `encodedPath` (as sent, still percent-encoded) matches.
    std::optional<RouteParams> match(const QByteArray &encodedPath) const;
    const QString &text() const { return m_text; }

private:
    QString m_text;
    QStringList m_segments;
    bool m_prefix = false;
};

} // namespace fake_jira
