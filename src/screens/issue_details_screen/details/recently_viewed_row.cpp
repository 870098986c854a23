/*
 * Builds the recently viewed record of an opened issue from whatever parts the issue has, leaving
 * the rest at their defaults, and shortens a long summary for it.
 */
#include "screens/issue_details_screen/details/recently_viewed_row.h"

QString recentItemName(const QString &summary)
{
    if (summary.size() <= 100)
        return summary;
    qsizetype cut = 90;
    // Index 89 holds the last unit kept. If that is the first half of a surrogate pair, 89 units
    // are kept instead of 90.
    if (summary.at(cut - 1).isHighSurrogate())
        --cut;
    return summary.left(cut);
}

RecentlyViewed recentlyViewedRow(const model::Issue &issue, std::optional<qint64> userId, const QString &baseUrl,
                                 qint64 nowMs)
{
    const model::Fields *fields = issue.fields.get();
    const QString key = issue.key.value_or(QString());
    RecentlyViewed row;
    row.userID = userId;
    row.itemType = QStringLiteral("issue");
    row.itemName = recentItemName(fields ? fields->summary.value_or(QString()) : QString());
    row.itemKeys = key;
    if (fields && fields->issuetype)
        row.itemIconURL = fields->issuetype->iconUrl;
    row.itemURL = baseUrl + QStringLiteral("/browse/") + key;
    if (fields && fields->project)
        row.projectType = fields->project->projectTypeKey;
    row.currentClickTimesStamp = nowMs;
    return row;
}
