/*
 * Holds the pure list and query rules for saved filters, with no state of its own. Typed text goes
 * through normalised first, since view compares lower-cased names with its search exactly as
 * given. The functions that take or return lists keep the filters in their given order.
 */
#include "screens/filter_screen/bloc/filter_lists.h"

#include "network/extensions/jql.h"

#include <algorithm>

namespace filter_lists {

QString normalised(const QString &typed)
{
    return typed.trimmed().toLower();
}

QList<model::SingleFilter> view(const QList<model::SingleFilter> &filters, const QString &search)
{
    if (search.isEmpty())
        return filters;
    QList<model::SingleFilter> matching;
    for (const model::SingleFilter &filter : filters) {
        if (filter.name.value_or(QString()).toLower().contains(search))
            matching.append(filter);
    }
    return matching;
}

QList<model::SingleFilter> withoutFavourites(QList<model::SingleFilter> filters, const QList<model::SingleFilter> &favourites)
{
    filters.removeIf([&](const model::SingleFilter &filter) {
        return std::any_of(favourites.begin(), favourites.end(),
                           [&](const model::SingleFilter &favourite) { return favourite.id == filter.id; });
    });
    return filters;
}

bool moveToFront(QList<model::SingleFilter> &from, QList<model::SingleFilter> &to, const QString &filterId)
{
    const auto found = std::find_if(from.begin(), from.end(),
                                    [&](const model::SingleFilter &filter) { return filter.id == filterId; });
    if (found == from.end())
        return false;
    // The filter is taken out before erase, which destroys the element and invalidates the
    // iterator. When the id isn't found, both lists stay as they were.
    model::SingleFilter moved = std::move(*found);
    from.erase(found);
    to.prepend(std::move(moved));
    return true;
}

QString byIdJql(const QString &filterId)
{
    // all_of is true for an empty range, so the isEmpty test is what sends an empty id to the
    // quoted form. The id 10010 gives "filter = 10010".
    const bool digits = !filterId.isEmpty() && std::all_of(filterId.begin(), filterId.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return QStringLiteral("filter = ") + (digits ? filterId : Jql::quote(filterId));
}

} // namespace filter_lists
