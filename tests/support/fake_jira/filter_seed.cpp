/*
 * Fills a site's saved filters up to a requested number with entries built from a running counter,
 * so the same store and total give the same filters. Queries are taken in turn from a fixed table,
 * owners are copied from filters already in the store, and stars go into the demo user's
 * favourites.
 */
#include "support/fake_jira/filter_seed.h"

#include "support/fake_jira/saved_filters.h"

#include <boost/json.hpp>

#include <array>

namespace fake_jira {

namespace {

struct Query {
    const char *name;
    const char *jql;
};

constexpr std::array kQueries{
    Query{"Release blockers", "priority = High AND resolution = Unresolved"},
    Query{"Recently created", "created >= -14d ORDER BY created DESC"},
    Query{"Platform bugs", "project = TRL AND type = Bug"},
    Query{"Waiting for support", "project = SD AND statusCategory != Done"},
    Query{"Unassigned work", "assignee is EMPTY"},
    Query{"Closed this quarter", "statusCategory = Done AND updated >= -90d"},
    Query{"Operations stories", "project = OPS AND type = Story"},
};

/// The owner, avatars included, of the hand-written filter `name` owns.
boost::json::value ownerNamed(const SavedFilters &filters, const char *name)
{
    for (const auto &filter : filters.filters) {
        const auto *owner = filter.as_object().if_contains("owner");
        const auto *ownerName = owner && owner->is_object() ? owner->as_object().if_contains("name") : nullptr;
        if (ownerName && ownerName->is_string() && ownerName->as_string() == name)
            return *owner;
    }
    // Nobody matched: the result is a JSON null, and a filter generated from it gets a null owner.
    return nullptr;
}

} // namespace

void FilterSeed::add(SavedFilters &filters, int total)
{
    // Both owners are copies taken before the loop, because push_back may move the entries a
    // reference would point into.
    const boost::json::value demo = ownerNamed(filters, "demo");
    const boost::json::value alex = ownerNamed(filters, "alex");
    // The total includes the filters already there: with 5 in the store and a total of 25, n runs
    // from 0 to 19 and the ids from 11000 to 11019.
    for (int n = 0; int(filters.filters.size()) < total; ++n) {
        const QString id = QString::number(11000 + n);
        const Query &query = kQueries[n % kQueries.size()];
        const bool shared = n % kSharedEvery == kSharedEvery - 1;
        boost::json::object filter{
            {"self", QStringLiteral("{baseUrl}/rest/api/2/filter/%1").arg(id).toStdString()},
            {"id", id.toStdString()},
            {"name", QStringLiteral("%1 %2").arg(QLatin1String(query.name)).arg(n + 1).toStdString()},
            {"jql", query.jql},
            {"owner", shared ? alex : demo},
            {"viewUrl", QStringLiteral("{baseUrl}/issues/?filter=%1").arg(id).toStdString()},
            {"editable", true},
            {"sharePermissions", shared ? boost::json::array{boost::json::object{{"id", 10000}, {"type", "global"}}}
                                        : boost::json::array{}},
        };
        // For n below 12, the shared ones are 3, 7 and 11 and the starred ones 0, 6 and 9; 3 is a
        // multiple of three too, but belongs to alex.
        if (!shared && n % kStarredEvery == 0)
            filters.favouriteFilters[QStringLiteral("demo")].insert(id);
        filters.filters.push_back(std::move(filter));
    }
}

} // namespace fake_jira
