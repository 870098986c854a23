/*
 * Serves saved filters, dashboards and favourite marks over REST for one fake site. install()
 * registers routes whose lambdas share one SavedFilters and returns that same object, so its
 * holder sees what requests changed and can change what they will see. The user behind a request
 * decides which favourites are shown and whether a filter may be changed or deleted; accepted
 * edits go straight into the shared lists. The lambdas keep a plain pointer to the site, so it
 * must outlive them, and the order of registration matters where two patterns match one path.
 */
#include "support/fake_jira/filter_routes.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/issue_json.h"
#include "support/fake_jira/route_helpers.h"
#include "support/fake_jira/seed_data.h"
#include "support/fake_jira/store_search.h"

#include <boost/json.hpp>

#include <algorithm>

namespace fake_jira {

namespace {

namespace json = boost::json;

// The page size is fixed; the dashboard list reads "startAt" from the query but no page size.
constexpr std::int64_t kDashboardPage = 20;

// Jira's filter resources answer an unknown or hidden filter with 400; the older
// favourite resources, which no description covers, with 404.
FakeResponse noFilter(const QString &id, int status = 400)
{
    return FakeResponse::jiraError(
        status, QStringLiteral("The selected filter with id '%1' does not exist, or you do not have permission to view it.").arg(id));
}

// Uses 400, the same status as an unknown filter, so a client can tell the two apart only by the
// message.
FakeResponse notOwner()
{
    return FakeResponse::jiraError(400, QStringLiteral("Only the owner of a filter may change or delete it."));
}

// Cloud names a dashboard's page by its path below the site, Data Center by its whole address.
json::object dashboardPage(const SavedFilters &saved, const QString &caller, const RecordedRequest &request, bool cloud)
{
    // Any other value of "filter", or none, lists all dashboards.
    const bool favourites = request.queryValue(QStringLiteral("filter")) == u"favourite";
    const QSet<QString> starred = saved.favouriteDashboards.value(caller);
    json::array all;
    for (int n = 1; n <= saved.dashboardCount; ++n) {
        // Dashboards are not stored but generated from dashboardCount, so the third is 10003 on
        // every request. setDashboard in install() accepts the same range.
        const QString id = QString::number(10000 + n);
        if (favourites && !starred.contains(id))
            continue;
        all.push_back(json::object{{"id", id.toStdString()},
                                   {"isFavourite", starred.contains(id)},
                                   {"name", "Dashboard " + std::to_string(n)},
                                   {"self", "{baseUrl}/rest/api/2/dashboard/" + id.toStdString()},
                                   {"view", (cloud ? "/jira/dashboards/" : "{baseUrl}/secure/Dashboard.jspa?selectPageId=") + id.toStdString()}});
    }
    const std::int64_t startAt = request.queryValue(QStringLiteral("startAt")).toLongLong();
    json::array page;
    // With 45 dashboards, startAt=40 gives five entries and startAt=60 none. "total" is the length
    // of the list being paged, so it counts only the starred ones when favourites are asked for.
    for (std::int64_t i = startAt; i < std::int64_t(all.size()) && i < startAt + kDashboardPage; ++i)
        page.push_back(all[size_t(i)]);
    return json::object{{"startAt", startAt}, {"maxResults", kDashboardPage}, {"total", all.size()},
                        {"dashboards", std::move(page)}};
}

// A "favourite" member of a create or update stars or unstars the filter for the caller.
void takeFavourite(SavedFilters &saved, const QString &caller, const QString &id, json::object &body)
{
    // A missing or non-boolean member leaves the caller's mark as it was.
    if (const auto *favourite = body.if_contains("favourite"); favourite && favourite->is_bool()) {
        if (favourite->get_bool())
            saved.favouriteFilters[caller].insert(id);
        else
            saved.favouriteFilters[caller].remove(id);
    }
    // Taken out in either case, because marks are kept per caller; stored in the filter, one
    // user's mark would be written into data that all users share.
    body.erase("favourite");
}

} // namespace

std::shared_ptr<SavedFilters> FilterRoutes::install(FakeJira &jira)
{
    // With a seed, this is the seed's own object, so changes made through the routes show there as
    // well. A site without one gets a set from fromSeed().
    auto saved = jira.seed() ? jira.seed()->savedFilters : SavedFilters::fromSeed();
    FakeJira *site = &jira;
    // Shared through a pointer because a lambda's captured copies are const. The first created
    // filter gets 10100, the next 10101, and deleting one does not free its number.
    auto nextId = std::make_shared<int>(10100);
    const auto caller = [site](const RecordedRequest &request) { return RouteHelpers::caller(*site, request); };
    // Addresses take ids only; a query's `filter = ` takes names too.
    const auto byId = [saved](const QString &id) -> json::object * {
        // The lookup can also match a name, so the id of what it found is compared again. The
        // pointer reaches into the shared list and holds only until a filter is added or erased.
        json::object *filter = saved->filter(id);
        return filter && IssueJson::string(filter->if_contains("id")) == id ? filter : nullptr;
    };
    const auto shown = [=](const RecordedRequest &request, const json::object &filter) {
        return RouteHelpers::answer(*site, saved->shownTo(caller(request), filter));
    };
    const auto setFavourite = [=](const RecordedRequest &request, const QString &id, bool favourite) {
        if (!byId(id))
            return noFilter(id, 404);
        // Marks are sets per caller, so starring twice, or unstarring what was not starred,
        // changes nothing and still gives 204.
        if (favourite)
            saved->favouriteFilters[caller(request)].insert(id);
        else
            saved->favouriteFilters[caller(request)].remove(id);
        return FakeResponse{204, {}, {}};
    };
    const auto setDashboard = [=](const RecordedRequest &request, const QString &id, bool favourite) {
        // Valid ids run from 10001 to 10000 + dashboardCount. Text that is no number converts to 0
        // and is refused too.
        if (id.toLongLong() <= 10000 || id.toLongLong() > 10000 + saved->dashboardCount)
            return FakeResponse::jiraError(404, QStringLiteral("No dashboard %1").arg(id));
        if (favourite)
            saved->favouriteDashboards[caller(request)].insert(id);
        else
            saved->favouriteDashboards[caller(request)].remove(id);
        return FakeResponse{204, {}, {}};
    };
    const auto listed = [=](const RecordedRequest &request, bool favouritesOnly) {
        json::array list;
        for (const auto &filter : saved->filters) {
            json::object one = saved->shownTo(caller(request), filter.as_object());
            // The mark is read from what shownTo() returns for this caller, which must contain a
            // boolean "favourite", as at() throws when the member is missing.
            if (!favouritesOnly || one.at("favourite").as_bool())
                list.push_back(std::move(one));
        }
        return list;
    };
    const auto param = [](const RouteParams &params) { return params.value(QStringLiteral("id")); };

    jira.route("GET", QStringLiteral("/rest/gadget/1.0/pickers/filters"), [=](const RecordedRequest &request, const RouteParams &) {
        const json::array filters = listed(request, false);
        return RouteHelpers::answer(*site, json::object{{"filters", filters}, {"filtersCount", filters.size()}});
    });
    jira.route("POST", QStringLiteral("/rest/api/2/filter"), [=](const RecordedRequest &request, const RouteParams &) {
        const auto body = RouteHelpers::body(request);
        if (!body || !body->is_object() || !body->as_object().contains("name") || !body->as_object().contains("jql"))
            return FakeResponse::jiraError(400, QStringLiteral("A filter needs a name and a JQL query"));
        json::object filter = body->as_object();
        const std::string id = std::to_string((*nextId)++);
        // Set after the body was copied, so an id or address sent by the client is overwritten.
        filter["id"] = id;
        filter["self"] = "{baseUrl}/rest/api/2/filter/" + id;
        filter["viewUrl"] = "{baseUrl}/issues/?filter=" + id;
        // Copies the caller's whole user record from the seed. PUT and DELETE later pass this
        // filter to ownedBy().
        if (const json::object *owner = site->seed() ? site->seed()->user(caller(request)) : nullptr)
            filter["owner"] = *owner;
        // Runs before the filter is stored, so the stored copy has no "favourite" member and the
        // mark is filed under the new id.
        takeFavourite(*saved, caller(request), QString::fromStdString(id), filter);
        saved->filters.push_back(filter);
        return shown(request, filter);
    });
    jira.route("GET", QStringLiteral("/rest/api/2/filter/{id}"), [=](const RecordedRequest &request, const RouteParams &params) {
        const json::object *filter = byId(param(params));
        if (!filter)
            return noFilter(param(params));
        return shown(request, *filter);
    });
    // After the {id} route: the newest matching route wins, and "favourite" is no filter id.
    jira.route("GET", QStringLiteral("/rest/api/2/filter/favourite"), [=](const RecordedRequest &request, const RouteParams &) {
        return RouteHelpers::answer(*site, listed(request, true));
    });
    jira.route("PUT", QStringLiteral("/rest/api/2/filter/{id}"), [=](const RecordedRequest &request, const RouteParams &params) {
        json::object *filter = byId(param(params));
        if (!filter)
            return noFilter(param(params));
        // Existence comes first, so an unknown id is reported as such whoever asks.
        if (!SavedFilters::ownedBy(caller(request), *filter))
            return notOwner();
        auto body = RouteHelpers::body(request);
        const json::value *name = body && body->is_object() ? body->as_object().if_contains("name") : nullptr;
        // A name is needed even when only the query changes. Past this test the body is known to
        // be an object, which the as_object() calls below rely on.
        if (!name || !name->is_string())
            return FakeResponse::jiraError(400, QStringLiteral("A filter needs a name"));
        // Jira keeps no query it cannot read.
        if (const json::value *jql = body->as_object().if_contains("jql"); jql && jql->is_string() && site->seed()) {
            // The search is run only to see whether it gives an error; its matches are not used. A
            // bad query returns before anything is written, so filter and marks stay as they were.
            // A site without a seed skips this step.
            const auto checked = StoreSearch::run(*site->seed(), IssueJson::string(jql),
                                                  {caller(request), site->options().deployment == FakeJira::Deployment::Cloud, site->now()});
            if (const auto *error = std::get_if<jql::Error>(&checked))
                return FakeResponse::jiraError(400, error->message);
        }
        // Takes "favourite" out of the body before the loop below would copy it into the filter.
        takeFavourite(*saved, caller(request), param(params), body->as_object());
        // A null member keeps the stored value, so {"name":"Mine","description":null} changes the
        // name alone. "id" is skipped so that the filter stays reachable under its address.
        for (const auto &member : body->as_object())
            if (!member.value().is_null() && member.key() != "id")
                (*filter)[member.key()] = member.value();
        return shown(request, *filter);
    });
    jira.route("DELETE", QStringLiteral("/rest/api/2/filter/{id}"), [=](const RecordedRequest &request, const RouteParams &params) {
        auto &filters = saved->filters;
        // Searches the list directly, since erase() needs an iterator and byId() gives a pointer.
        const auto found = std::find_if(filters.begin(), filters.end(), [&](const json::value &filter) {
            return IssueJson::string(filter.as_object().if_contains("id")) == param(params);
        });
        if (found == filters.end())
            return noFilter(param(params));
        if (!SavedFilters::ownedBy(caller(request), found->as_object()))
            return notOwner();
        filters.erase(found);
        // Clears the mark for all users, not just the caller; otherwise the sets would keep the id
        // of a filter that is gone.
        for (QSet<QString> &starred : saved->favouriteFilters)
            starred.remove(param(params));
        return FakeResponse{204, {}, {}};
    });
    jira.route("GET", QStringLiteral("/rest/api/2/dashboard"), [=](const RecordedRequest &request, const RouteParams &) {
        return RouteHelpers::answer(
            *site, dashboardPage(*saved, caller(request), request, site->options().deployment == FakeJira::Deployment::Cloud));
    });

    // Each deployment's favourite resources (their paths differ).
    jira.route("POST", QStringLiteral("/rest/internal/2/favourites"), [=](const RecordedRequest &request, const RouteParams &) {
        const auto body = RouteHelpers::body(request);
        const json::value *entity = body && body->is_object() ? body->as_object().if_contains("entity") : nullptr;
        const json::value *id = entity && entity->is_object() ? entity->as_object().if_contains("id") : nullptr;
        // The id must be a JSON string: "10001" is accepted, the number 10001 gets 400.
        if (!id || !id->is_string())
            return FakeResponse::jiraError(400, QStringLiteral("An entity is required"));
        const QString text = IssueJson::string(id);
        const json::value *type = entity->as_object().if_contains("type");
        // Only the exact type "dashboards" goes to the dashboards; any other type, or none, is
        // taken as a filter.
        return type && type->is_string() && type->get_string() == "dashboards" ? setDashboard(request, text, true)
                                                                              : setFavourite(request, text, true);
    });
    jira.route("DELETE", QStringLiteral("/rest/internal/2/favourites/filters/{id}"),
               [=](const RecordedRequest &request, const RouteParams &params) { return setFavourite(request, param(params), false); });
    jira.route("DELETE", QStringLiteral("/rest/internal/2/favourites/dashboards/{id}"),
               [=](const RecordedRequest &request, const RouteParams &params) { return setDashboard(request, param(params), false); });
    for (const QByteArray &method : {QByteArray("PUT"), QByteArray("DELETE")}) {
        // Each lambda copies this value, so the PUT routes keep true and the DELETE routes false
        // after the loop has moved on.
        const bool favourite = method == "PUT";
        jira.route(method, QStringLiteral("/rest/api/1.0/filters/{id}/favourite"), [=](const RecordedRequest &request, const RouteParams &params) {
            return setFavourite(request, param(params), favourite);
        });
        jira.route(method, QStringLiteral("/rest/api/1.0/dashboards/{id}/favourite"), [=](const RecordedRequest &request, const RouteParams &params) {
            return setDashboard(request, param(params), favourite);
        });
    }
    return saved;
}

} // namespace fake_jira
