/*
 * Loads the bundled saved filters into a shared object and answers lookups, ownership and per-user
 * views of them. fromSeed() moves each "favourite" mark out of the filter into favouriteFilters
 * under the owner's name, and shownTo() puts the mark into a copy for the user who asks.
 */
#include "support/fake_jira/saved_filters.h"

#include "support/fake_jira/issue_json.h"
#include "support/fake_jira/route_helpers.h"

#include <boost/json.hpp>

namespace fake_jira {

boost::json::object *SavedFilters::filter(const QString &idOrName)
{
    // Removing const is allowed here because this object itself is not const.
    return const_cast<boost::json::object *>(std::as_const(*this).filter(idOrName));
}

const boost::json::object *SavedFilters::filter(const QString &idOrName) const
{
    // An id match wins over a name match anywhere in the list: with a filter named "7" first and
    // one with the id "7" later, "7" finds the later one. Among equal names the first wins.
    const boost::json::object *named = nullptr;
    for (const auto &entry : filters) {
        const auto &filter = entry.as_object();
        if (IssueJson::string(filter.if_contains("id")) == idOrName)
            return &filter;
        if (!named && IssueJson::string(filter.if_contains("name")).compare(idOrName, Qt::CaseInsensitive) == 0)
            named = &filter;
    }
    return named;
}

boost::json::object SavedFilters::shownTo(const QString &userName, const boost::json::object &filter) const
{
    boost::json::object shown = filter;
    shown["favourite"] = favouriteFilters.value(userName).contains(IssueJson::string(filter.if_contains("id")));
    // For an owner the stored "editable" is left as it is.
    if (!ownedBy(userName, filter))
        shown["editable"] = false;
    return shown;
}

bool SavedFilters::ownedBy(const QString &userName, const boost::json::object &filter)
{
    const auto *owner = filter.if_contains("owner");
    const auto *name = owner && owner->is_object() ? owner->as_object().if_contains("name") : nullptr;
    return !name || IssueJson::string(name) == userName;
}

std::shared_ptr<SavedFilters> SavedFilters::fromSeed()
{
    auto saved = std::make_shared<SavedFilters>();
    const boost::json::object seed = RouteHelpers::seedFile("filters.json");
    saved->dashboardCount = int(seed.at("dashboardCount").as_int64());
    for (const auto &entry : seed.at("filters").as_array()) {
        boost::json::object filter = entry.as_object();
        const auto *favourite = filter.if_contains("favourite");
        const auto *owner = filter.if_contains("owner");
        // A mark on a filter without an owner is dropped, since there is no user to keep it under.
        if (favourite && favourite->as_bool() && owner)
            saved->favouriteFilters[IssueJson::string(owner->as_object().if_contains("name"))].insert(
                IssueJson::string(filter.if_contains("id")));
        filter.erase("favourite");
        saved->filters.push_back(std::move(filter));
    }
    return saved;
}

} // namespace fake_jira
