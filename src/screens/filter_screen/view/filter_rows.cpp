/*
 * Turns built-in and saved filters into the flat rows that the screen draws and acts on. The three
 * builders differ in which flags they set, and those flags decide the icon, the star and the
 * swipes. savedRow holds what favourites and others have in common. toMap gives QML what it draws,
 * while the query stays behind in the FilterRow for whoever handles the tap.
 */
#include "screens/filter_screen/view/filter_rows.h"

#include "network/common/site_helpers.h"
#include "screens/filter_screen/bloc/filter_lists.h"
#include "screens/filter_screen/view/built_in_filters.h"

QString FilterRow::iconKind() const
{
    // The order matters: built-in rows are matched by their own icon first. An avatar shows only
    // on a row that can't be swiped, so a favourite marked as not editable shows its owner, and an
    // editable one gets the plain picture.
    if (!svgIcon.isEmpty())
        return QStringLiteral("svg");
    if (!iconName.isEmpty())
        return QStringLiteral("name");
    if (!swipeable() && !ownerAvatar.isEmpty())
        return QStringLiteral("avatar");
    return QStringLiteral("picture");
}

QVariantMap FilterRow::toMap() const
{
    return {{QStringLiteral("title"), title},
            {QStringLiteral("filterId"), filterId},
            {QStringLiteral("svgIcon"), svgIcon},
            {QStringLiteral("iconName"), iconName},
            {QStringLiteral("iconPath"), iconPath},
            {QStringLiteral("iconKind"), iconKind()},
            {QStringLiteral("ownerAvatar"), ownerAvatar},
            {QStringLiteral("swipeable"), swipeable()},
            {QStringLiteral("isFav"), isFav},
            {QStringLiteral("isFavEnabled"), isFavEnabled},
            {QStringLiteral("isLoading"), isLoading}};
}

namespace filter_rows {

namespace {

FilterRow savedRow(const model::SingleFilter &filter, const std::optional<QString> &busyId)
{
    FilterRow row;
    row.title = filter.name.value_or(QString());
    row.filterId = filter.id.value_or(QString());
    row.iconPath = defaultIcon;
    row.isFavEnabled = true;
    // With no busy id this is false for every row. A filter without an id has an empty filterId
    // here.
    row.isLoading = busyId && *busyId == row.filterId;
    return row;
}

} // namespace

QList<FilterRow> defaults(const std::function<QString(const QString &key)> &translate)
{
    QList<FilterRow> rows;
    for (const BuiltInFilter &filter : built_in_filters::all()) {
        FilterRow row;
        row.title = translate(filter.key);
        row.jql = filter.jql;
        row.svgIcon = filter.svg;
        row.iconName = filter.iconName;
        // Turns the swipes off, as an absent value would allow them. isFavEnabled keeps its false,
        // so these rows have no working star either.
        row.isEditable = false;
        rows << row;
    }
    return rows;
}

QList<FilterRow> favourites(const QList<model::SingleFilter> &filters, const std::optional<QString> &busyId)
{
    QList<FilterRow> rows;
    for (const model::SingleFilter &filter : filters) {
        FilterRow row = savedRow(filter, busyId);
        row.isFav = true;
        // The filter's own query is preferred. Without one, a filter with id 10010 opens with
        // "filter = 10010".
        row.jql = filter.jql.value_or(filter_lists::byIdJql(row.filterId));
        if (!busyId) {
            row.isEditable = filter.editable;
            if (filter.owner && filter.owner->avatarUrls)
                row.ownerAvatar = SiteHelpers::getImageUrl(filter.owner->avatarUrls->x48);
        }
        rows << row;
    }
    return rows;
}

QList<FilterRow> others(const QList<model::SingleFilter> &filters, const std::optional<QString> &busyId)
{
    QList<FilterRow> rows;
    for (const model::SingleFilter &filter : filters) {
        FilterRow row = savedRow(filter, busyId);
        // The filter's own jql is not used here, even when it has one.
        row.jql = filter_lists::byIdJql(row.filterId);
        rows << row;
    }
    return rows;
}

} // namespace filter_rows
