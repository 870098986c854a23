#pragma once

#include <QString>

namespace comments {

/// The issue values a canned response's placeholders take.
struct CannedIssueValues
{
    QString reporterName;
    QString summary;
    QString description;
    QString status;
    QString resolution;
    QString requestUrl;
    QString requestDetails;

    bool operator==(const CannedIssueValues &) const = default;
};

/// The response's HTML with every known placeholder replaced, each at every occurrence:
/// the reporter as a profile link, the other values as text. The values are HTML-escaped, so
/// an issue's text cannot add markup (mentions, images, links) to the response.
QString fillCannedPlaceholders(const QString &html, const CannedIssueValues &values, const QString &issueKey);

} // namespace comments
