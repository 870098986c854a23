/*
 * Turns the loaded records into the plain maps and lists that the details' views draw, without
 * keeping any state. Each public function takes the answer it needs as an optional and gives an
 * empty result when that answer is missing, so one failed request does not disturb the other
 * sections. The current time, the translation and the account are passed in by the caller. The
 * small helpers at the top build the parts of an insight's sources, each tagged with a "kind" that
 * tells the view how to draw it.
 */
#include "screens/jira_product_discovery_screen/bloc/issue_details_bloc/jpd_issue_details_sections.h"

#include "screens/jira_product_discovery_screen/field_widget/types/jpd_simple_field_views.h"

#include "app_util/status_colors.h"
#include "app_util/time_ago.h"
#include "theme_manager/color_key.h"

#include <boost/json.hpp>

#include <QLocale>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace jpd_details_sections {

namespace {

namespace json = boost::json;
using namespace model::jpd_details;

// A string yields its bare text and an object its JSON, so "hi" comes out without quotes. Numbers,
// arrays and null give an empty text.
QString jsonText(const json::value &value)
{
    if (value.is_string())
        return QString::fromUtf8(value.get_string().data(), qsizetype(value.get_string().size()));
    return value.is_object() ? QString::fromStdString(json::serialize(value)) : QString();
}

// The value is clamped because it comes from the answer unchecked: 7 fills 5, and -1 fills 0.
QVariantMap impact(int filled)
{
    return {{QStringLiteral("kind"), QStringLiteral("impact")}, {QStringLiteral("filled"), std::clamp(filled, 0, 5)}};
}

QVariantMap labels(const QStringList &texts, bool none)
{
    return {{QStringLiteral("kind"), QStringLiteral("labels")}, {QStringLiteral("labels"), texts},
            {QStringLiteral("none"), none}};
}

QVariantMap address(const QString &url)
{
    return {{QStringLiteral("kind"), QStringLiteral("url")}, {QStringLiteral("text"), url}};
}

// A snippet's own properties: missing "impact" and "labels" added last, other keys left out.
QVariantList propertyParts(json::object properties)
{
    // The object was taken by value, so these additions stay out of the snippet. Boost's object
    // keeps insertion order, so {"labels": ..., "x": ...} gains "impact" at its end and gives the
    // labels part first, then an impact of 0.
    if (!properties.contains("impact"))
        properties["impact"] = json::object{{"value", 0}};
    if (!properties.contains("labels"))
        properties["labels"] = json::object{{"value", json::array{}}};
    QVariantList parts;
    for (const auto &entry : properties) {
        // An entry that is not an object, or has no "value", leaves a null pointer here and counts
        // as 0 or as no labels.
        const json::object *property = entry.value().if_object();
        const json::value *value = property ? property->if_contains("value") : nullptr;
        if (entry.key() == "impact") {
            // A fraction is cut off, so 3.7 fills 3. The number check comes first because
            // to_number throws for a value that is not a number.
            parts.append(impact(value && value->is_number() ? int(value->to_number<double>()) : 0));
        } else if (entry.key() == "labels") {
            QStringList texts;
            if (value && value->is_array())
                for (const json::value &label : value->get_array())
                    if (label.is_string())
                        texts << jsonText(label);
            parts.append(labels(texts, false));
        }
    }
    return parts;
}

QVariantList sources(const QList<Snippet> &snippets)
{
    QVariantList parts;
    // A single addressed source shows a blank impact and no labels, whatever it holds.
    if (snippets.size() == 1) {
        // A single source without an address gives no parts at all, even when it has properties.
        if (!snippets.first().url.isEmpty())
            parts << address(snippets.first().url) << impact(0) << labels({}, true);
        return parts;
    }
    for (const Snippet &snippet : snippets) {
        // Among several sources an address takes precedence over properties, and a source with
        // neither adds nothing. The property parts are appended one by one, so the list stays
        // flat.
        if (!snippet.url.isEmpty())
            parts << address(snippet.url);
        else if (snippet.properties)
            parts << propertyParts(*snippet.properties);
    }
    return parts;
}

} // namespace

bool isWatching(const QList<model::Watcher> &watchers, const QString &accountId)
{
    // Without this an empty account would match a watcher whose "accountId" query value is empty.
    if (accountId.isEmpty())
        return false;
    return std::any_of(watchers.begin(), watchers.end(), [&](const model::Watcher &watcher) {
        // A watcher's own id decides alone; the address is parsed only when that id is missing or
        // empty.
        if (watcher.accountId && !watcher.accountId->isEmpty())
            return *watcher.accountId == accountId;
        const QUrlQuery query(QUrl(watcher.self.value_or(QString())));
        return query.hasQueryItem(QStringLiteral("accountId"))
               && query.queryItemValue(QStringLiteral("accountId"), QUrl::FullyDecoded) == accountId;
    });
}

QString dayText(const QString &isoTime, const QDate &today)
{
    const QDateTime time = QDateTime::fromString(isoTime, Qt::ISODateWithMs);
    // The date is read in the offset the text carries and is not converted to local time:
    // "2024-03-05T23:30:00-05:00" gives 05 March, although it is already 6 March in UTC.
    const QDate day = time.isValid() ? time.date() : today;
    // The fixed English locale keeps the month names the same whatever the system's language.
    return QLocale(QLocale::English).toString(day, QStringLiteral("dd MMMM yyyy"));
}

QVariantList insightRows(const std::optional<JPDIssueInsights> &insights, const QDate &today)
{
    QVariantList rows;
    if (!insights)
        return rows;
    for (const JPDIssuePolarisInsight &insight : insights->insights)
        rows.append(QVariantMap{
            {QStringLiteral("name"), insight.accountName},
            {QStringLiteral("avatar"), insight.accountPicture},
            {QStringLiteral("date"), dayText(insight.created, today)},
            {QStringLiteral("description"),
             insight.description ? QString::fromStdString(json::serialize(*insight.description)) : QString()},
            {QStringLiteral("sources"), sources(insight.snippets)}});
    return rows;
}

QVariantList commentRows(const std::optional<JPDIssueDetailsResponse> &details,
                         const QList<std::optional<model::jpd_search::JPDUsers>> &users, const QDate &today)
{
    QVariantList rows;
    if (!details)
        return rows;
    // The count can disagree with the list, so both limit the rows, and a negative count shows
    // none. A count of 2 with 5 comments shows indexes 4 and 3; a count of 7 with 3 comments shows
    // 2, 1 and 0.
    const qsizetype shown = std::min<qsizetype>(std::max(details->commentCount, 0), details->comments.size());
    for (qsizetype n = 0; n < shown; ++n) {
        const JPDIssueComment &comment = details->comments.at(details->comments.size() - 1 - n);
        // userLook takes a JSON value, so the author's id is wrapped in one before the lookup
        // among the users.
        const std::optional<UserLook> author = userLook(json::value(comment.author.toStdString()), users);
        rows.append(QVariantMap{{QStringLiteral("name"), author ? author->displayName : QStringLiteral("username")},
                                {QStringLiteral("avatar"), author ? author->avatarUrl : QString()},
                                {QStringLiteral("date"), dayText(comment.created, today)},
                                {QStringLiteral("body"), jsonText(comment.body)}});
    }
    return rows;
}

QVariantList historyRows(const std::optional<JPDHistoryResponse> &history, qint64 nowMs, const Translate &translate)
{
    QVariantList rows;
    if (!history)
        return rows;
    for (const JPDHistoryNode &node : history->nodes) {
        // An entry without a timestamp keeps its row and gets an empty time.
        const QString time =
            node.timestamp ? calculateTimeAgo(QDateTime::fromMSecsSinceEpoch(*node.timestamp), nowMs, translate) : QString();
        // The sentence around the names is fixed English; only the relative time goes through
        // translate. A missing old or new value becomes an empty text.
        rows.append(QVariantMap{
            {QStringLiteral("avatar"), node.actorAvatar},
            {QStringLiteral("text"), node.actorName + QStringLiteral(" changed the ") + node.fieldDisplayName + u' '},
            {QStringLiteral("time"), time},
            {QStringLiteral("from"), node.from ? node.from->displayValue : QString()},
            {QStringLiteral("to"), node.to ? node.to->displayValue : QString()}});
    }
    return rows;
}

QVariantMap delivery(const std::optional<JPDIssueDetailsResponse> &details,
                     const std::optional<model::jpd_delivery::PolarisDeliveryData> &data, const QString &ideaId)
{
    QVariantList tickets;
    if (details)
        for (const JPDIssueLink &link : details->links) {
            // Only links that carry an inward issue become tickets; a link without one is passed
            // over.
            if (!link.inwardIssue)
                continue;
            const JPDIssueLinkIssue &issue = *link.inwardIssue;
            // Status and type are looked up by id in the details' own maps. An id they lack gives
            // a default record, so the ticket still gets its row.
            const JPDIssueDetailsStatus status = details->statuses.value(issue.statusId);
            const QString icon = issueTypeIconUrl(json::value(details->issueTypes.value(issue.issueTypeId).iconUrl.toStdString()));
            tickets.append(QVariantMap{
                {QStringLiteral("key"), issue.key},
                {QStringLiteral("summary"), issue.summary},
                {QStringLiteral("icon"), icon},
                {QStringLiteral("status"), status.name.toUpper()},
                {QStringLiteral("background"), colorKeyName(StatusColors::backgroundKey(status.categoryId))},
                {QStringLiteral("foreground"), colorKeyName(StatusColors::foregroundKey(status.categoryId))}});
        }
    // Three zeros stand in when there is no delivery answer or it has no entry for this idea; they
    // produce no parts.
    QList<double> progress{0, 0, 0};
    if (data && data->ideaToProgressAggregation)
        for (const auto &[id, values] : *data->ideaToProgressAggregation)
            if (id == ideaId)
                progress = values;
    // The reversal puts the shares in the order of the categories below. A received {20, 30, 50}
    // becomes {50, 30, 20}: 50 done, 30 in progress and 20 to do.
    std::reverse(progress.begin(), progress.end());
    // Done, in progress and to do, in their categories' text colours.
    const int categories[] = {3, 4, 2};
    QVariantList parts;
    // The limit of 3 keeps the index inside `categories` when more values arrive, and the list's
    // size covers the case of fewer.
    for (qsizetype j = 0; j < std::min<qsizetype>(progress.size(), 3); ++j) {
        // Shares are cut to whole numbers, so 33.7 becomes 33, and anything below 1 gets no part.
        const int share = int(progress.at(j));
        if (share <= 0)
            continue;
        parts.append(QVariantMap{{QStringLiteral("share"), share},
                                 {QStringLiteral("color"), colorKeyName(StatusColors::foregroundKey(categories[j]))},
                                 {QStringLiteral("roundStart"), j == 0},
                                 {QStringLiteral("roundEnd"), j == 2}});
    }
    return {{QStringLiteral("tickets"), tickets}, {QStringLiteral("parts"), parts}};
}

} // namespace jpd_details_sections
