/*
 * Builds the address of a report's page from a base URL and its path segments.
 */
#include "screens/reports/view/report_page.h"

#include <QUrl>

namespace {

QString segment(const QString &value)
{
    // Slashes are encoded too, so "a/b" stays one segment, "a%2Fb".
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

QString reportPageUrl(const QString &baseUrl, const QString &projectKey, qint64 boardId, const QString &urlName)
{
    QString base = baseUrl;
    // Trailing slashes go, as the path begins with its own.
    while (base.endsWith(u'/'))
        base.chop(1);
    return base + QStringLiteral("/jira/software/projects/") + segment(projectKey) + QStringLiteral("/boards/")
           + QString::number(boardId) + QStringLiteral("/reports/") + segment(urlName);
}
