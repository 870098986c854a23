#pragma once

#include <boost/json/array.hpp>

#include <QSet>
#include <QString>

#include <memory>

namespace fake_jira {

class FakeJira;

/// The saved filters (seed/filters.json) and dashboards the routes serve.
struct SavedFilters
{
    boost::json::array filters;
    /// How many dashboards there are ("Dashboard 1" ... "Dashboard n", ids 10001 on).
    int dashboardCount = 3;
    /// Ids of the starred dashboards.
    QSet<QString> favouriteDashboards;
};

/// Filter CRUD ("/rest/api/2/filter"), the favourite filters, the gadget
/// filter picker, the dashboard lists (paged by "startAt", 20 at a time) and
/// starring: "/rest/api/1.0/filters|dashboards/{id}/favourite" on Data Center,
/// "/rest/internal/2/favourites" on Cloud (both always served).
class FilterRoutes
{
public:
    static std::shared_ptr<SavedFilters> install(FakeJira &jira);
};

} // namespace fake_jira
