/*
 * Flattens an issue into the map that a card draws. The row function collects the values, takes
 * the chip colours from the status category and the two counters from the raw JSON of the fields.
 * Parts the issue lacks turn into empty strings or zero counts, so each row carries the same set
 * of keys. Nothing is kept between calls.
 */
#include "screens/issues_list_screen/view/issue_card.h"

#include <boost/json.hpp>

namespace issue_card {

namespace {

// A template, so that reporter and assignee can share it whatever their user types are. A missing
// user, picture set or 48-pixel picture gives an empty string.
template<typename User>
QString avatarOf(const std::optional<User> &user)
{
    if (!user || !user->avatarUrls)
        return {};
    return user->avatarUrls->x48.value_or(QString());
}

} // namespace

StatusColours statusColours(std::optional<qint64> categoryId)
{
    // A missing id becomes -1 and so takes the default branch, as id 4 would.
    switch (categoryId.value_or(-1)) {
    case 2:
        return {QStringLiteral("ThirdStatusCategoryBackground"), QStringLiteral("ThirdStatusCategoryForeground")};
    case 3:
        return {QStringLiteral("SecondStatusCategoryBackground"), QStringLiteral("SecondStatusCategoryForeground")};
    default:
        return {QStringLiteral("FirstStatusCategoryBackground"), QStringLiteral("FirstStatusCategoryForeground")};
    }
}

namespace {

// The pointer leads into the issue's own JSON, so it may be used only while the issue keeps that
// object. Null means no fields, no raw object or no such key.
const boost::json::value *rawField(const model::Issue &issue, std::string_view key)
{
    const boost::json::object *raw = issue.fields ? issue.fields->fields.get() : nullptr;
    return raw ? raw->if_contains(key) : nullptr;
}

} // namespace

qint64 commentCount(const model::Issue &issue)
{
    if (const auto *page = rawField(issue, "comment"); page && page->is_object()) {
        // A page with a total of 57 that holds 20 entries counts as 57. A total that is missing or
        // not a signed integer falls through to the parsed entries.
        if (const auto *total = page->as_object().if_contains("total"); total && total->is_int64())
            return total->as_int64();
    }
    const auto &comment = issue.fields ? issue.fields->comment : std::nullopt;
    return comment && comment->comments ? comment->comments->size() : 0;
}

qint64 attachmentCount(const model::Issue &issue)
{
    const auto *entries = rawField(issue, "attachment");
    return entries && entries->is_array() ? qint64(entries->as_array().size()) : 0;
}

QVariantMap row(const model::Issue &issue, bool highlighted, bool updating)
{
    // Stands in for missing fields so that the reads below need no null check; it must live as
    // long as the reference to it.
    const model::Fields empty;
    const model::Fields &fields = issue.fields ? *issue.fields : empty;
    const auto &status = fields.status;
    const std::optional<qint64> category = status && status->statusCategory ? status->statusCategory->id : std::nullopt;
    const StatusColours colours = statusColours(category);
    return {
        {QStringLiteral("key"), issue.key.value_or(QString())},
        {QStringLiteral("summary"), fields.summary.value_or(QString())},
        {QStringLiteral("typeIcon"), fields.issuetype ? fields.issuetype->iconUrl.value_or(QString()) : QString()},
        {QStringLiteral("priorityIcon"), fields.priority ? fields.priority->iconUrl.value_or(QString()) : QString()},
        {QStringLiteral("statusName"), status ? status->name.value_or(QString()).toUpper() : QString()},
        {QStringLiteral("statusBackground"), colours.background},
        {QStringLiteral("statusForeground"), colours.foreground},
        {QStringLiteral("dueDate"), fields.duedate.value_or(QString())},
        {QStringLiteral("reporterAvatar"), avatarOf(fields.reporter)},
        {QStringLiteral("assigneeAvatar"), avatarOf(fields.assignee)},
        {QStringLiteral("attachmentCount"), attachmentCount(issue)},
        {QStringLiteral("commentCount"), commentCount(issue)},
        {QStringLiteral("highlighted"), highlighted},
        {QStringLiteral("updating"), updating},
    };
}

} // namespace issue_card
