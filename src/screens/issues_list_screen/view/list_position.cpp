/*
 * Holds the stateless scroll rules of the list: when to ask for the next page, when the header
 * hides and what the position counter shows.
 */
#include "screens/issues_list_screen/view/list_position.h"

#include <algorithm>

namespace list_position {

bool asksNextPage(const ScrollUpdate &update, bool hasMore)
{
    if (!hasMore)
        return false;
    // Rows that do not fill the view cannot be scrolled to their end.
    if (update.largest <= 0)
        return true;
    if (update.position >= update.largest)
        return update.position > 0;
    if (update.position <= 0)
        return false;
    return update.position > update.previous && update.position >= update.largest - kNearEnd;
}

bool headerHidden(const ScrollUpdate &update, bool hiddenBefore)
{
    if (update.position <= 0 || update.position < update.previous)
        return false;
    return update.position > update.previous ? true : hiddenBefore;
}

Counter counterFor(int lastVisibleIndex, std::optional<qint64> total)
{
    if (!total)
        return {};
    // The index counts from 0 and the position from 1, so index 4 of 42 shows 5. The minimum caps
    // an index past the last issue: 42 shows 42, not 43.
    return {true, lastVisibleIndex > kScrollToTopAfter, std::min<qint64>(lastVisibleIndex + 1, *total), *total};
}

} // namespace list_position
