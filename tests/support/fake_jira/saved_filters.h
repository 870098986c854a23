#pragma once

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include <QHash>
#include <QSet>
#include <QString>

#include <memory>

namespace fake_jira {

/// The saved filters (seed/filters.json) and dashboards of the site, with each user's
/// favourites: a filter's "favourite" is answered for the caller, never stored.
struct SavedFilters
{
    boost::json::array filters;
    /// How many dashboards there are ("Dashboard 1" ... "Dashboard n", ids 10001 on).
    int dashboardCount = 3;
    /// Each user's (by user name) starred filters and dashboards, by id.
    QHash<QString, QSet<QString>> favouriteFilters;
    QHash<QString, QSet<QString>> favouriteDashboards;

    /// The filter with this id, or with this name (case-free); null when none.
    boost::json::object *filter(const QString &idOrName);
    const boost::json::object *filter(const QString &idOrName) const;
    /// The filter as the user sees it: with "favourite" for them.
    boost::json::object shownTo(const QString &userName, const boost::json::object &filter) const;
    /// Only a filter's owner may change or delete it (one without an owner is anyone's).
    static bool ownedBy(const QString &userName, const boost::json::object &filter);

    /// The bundled ones: a filter marked favourite there is its owner's favourite.
    static std::shared_ptr<SavedFilters> fromSeed();
};

} // namespace fake_jira
