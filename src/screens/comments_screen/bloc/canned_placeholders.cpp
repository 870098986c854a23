/*
 * Fills a canned response by copying its HTML from left to right and swapping each known
 * placeholder for its escaped value.
 */
#include "screens/comments_screen/bloc/canned_placeholders.h"

#include <algorithm>
#include <iterator>

#include <utility>

namespace comments {

QString fillCannedPlaceholders(const QString &html, const CannedIssueValues &values, const QString &issueKey)
{
    const QString reporter = values.reporterName.trimmed();
    // The two-argument arg() fills both places at once, so a name that itself holds "%2" is not
    // filled in again.
    const QString profile = QStringLiteral("<a href=\"/secure/ViewProfile.jspa?name=%1\" >%2</a>")
                                .arg(reporter.toHtmlEscaped(), reporter.toHtmlEscaped());
    const std::pair<QStringView, QString> replacements[] = {
        {u"${issue.reporter.name}", profile},
        {u"${issue.summary}", values.summary.toHtmlEscaped()},
        {u"${issue.description}", values.description.toHtmlEscaped()},
        {u"${issue.key}", issueKey.toHtmlEscaped()},
        {u"${request.status}", values.status.toHtmlEscaped()},
        {u"${issue.resolution}", values.resolution.toHtmlEscaped()},
        {u"${request.url}", values.requestUrl.toHtmlEscaped()},
        {u"${request.details}", values.requestDetails.toHtmlEscaped()},
    };
    // One pass over the response, so that a value holding a placeholder's name stays as it is.
    QString filled;
    qsizetype at = 0;
    // For "Re ${issue.key}!" and ABC-1: next is 3, "Re " is copied, the key is added and `at`
    // becomes 3 + 12 = 15, which leaves "!" for the copy after the loop.
    while (at < html.size()) {
        const qsizetype next = html.indexOf(u"${", at);
        if (next < 0)
            break;
        filled += QStringView(html).mid(at, next - at);
        const auto *match = std::find_if(std::begin(replacements), std::end(replacements),
                                         [&](const auto &entry) { return QStringView(html).mid(next).startsWith(entry.first); });
        if (match == std::end(replacements)) {
            // Only the two opening characters are passed over, so the loop moves on and a known
            // placeholder inside an unknown one is still found.
            filled += u"${";
            at = next + 2;
            continue;
        }
        filled += match->second;
        at = next + match->first.size();
    }
    filled += QStringView(html).mid(at);
    return filled;
}

} // namespace comments
