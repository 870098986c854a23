#include "support/fake_jira/filter_routes.h"

#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/route_helpers.h"

#include <boost/json.hpp>

#include <algorithm>
#include <iterator>

namespace fake_jira {

namespace {

namespace json = boost::json;

constexpr std::int64_t kDashboardPage = 20;

json::object *filterOf(SavedFilters &saved, const QString &id)
{
    for (auto &filter : saved.filters)
        if (filter.at("id").as_string() == id.toStdString())
            return &filter.as_object();
    return nullptr;
}

FakeResponse noFilter(const QString &id)
{
    return FakeResponse::jiraError(404, QStringLiteral("The selected filter is not available to you: %1").arg(id));
}

json::object dashboardPage(const SavedFilters &saved, const RecordedRequest &request)
{
    const bool favourites = request.queryValue(QStringLiteral("filter")) == u"favourite";
    json::array all;
    for (int n = 1; n <= saved.dashboardCount; ++n) {
        const QString id = QString::number(10000 + n);
        if (favourites && !saved.favouriteDashboards.contains(id))
            continue;
        all.push_back(json::object{{"id", id.toStdString()},
                                   {"isFavourite", saved.favouriteDashboards.contains(id)},
                                   {"name", "Dashboard " + std::to_string(n)},
                                   {"self", "{baseUrl}/rest/api/2/dashboard/" + id.toStdString()},
                                   {"view", "{baseUrl}/secure/Dashboard.jspa?selectPageId=" + id.toStdString()}});
    }
    const std::int64_t startAt = request.queryValue(QStringLiteral("startAt")).toLongLong();
    json::array page;
    for (std::int64_t i = startAt; i < std::int64_t(all.size()) && i < startAt + kDashboardPage; ++i)
        page.push_back(all[size_t(i)]);
    return json::object{{"startAt", startAt}, {"maxResults", kDashboardPage}, {"total", all.size()},
                        {"dashboards", std::move(page)}};
}

} // namespace

std::shared_ptr<SavedFilters> FilterRoutes::install(FakeJira &jira)
{
    auto saved = std::make_shared<SavedFilters>();
    const json::object seed = RouteHelpers::seedFile("filters.json");
    saved->filters = seed.at("filters").as_array();
    saved->dashboardCount = int(seed.at("dashboardCount").as_int64());
    FakeJira *site = &jira;
    auto nextId = std::make_shared<int>(10100);
    const auto setFavourite = [=](const QString &id, bool favourite) {
        json::object *filter = filterOf(*saved, id);
        if (!filter)
            return noFilter(id);
        (*filter)["favourite"] = favourite;
        return FakeResponse{204, {}, {}};
    };
    const auto setDashboard = [=](const QString &id, bool favourite) {
        if (id.toLongLong() <= 10000 || id.toLongLong() > 10000 + saved->dashboardCount)
            return FakeResponse::jiraError(404, QStringLiteral("No dashboard %1").arg(id));
        if (favourite)
            saved->favouriteDashboards.insert(id);
        else
            saved->favouriteDashboards.remove(id);
        return FakeResponse{204, {}, {}};
    };
    const auto param = [](const RouteParams &params) { return params.value(QStringLiteral("id")); };

    jira.route("GET", QStringLiteral("/rest/gadget/1.0/pickers/filters"), [=](const RecordedRequest &, const RouteParams &) {
        return RouteHelpers::answer(*site, json::object{{"filters", saved->filters}, {"filtersCount", saved->filters.size()}});
    });
    jira.route("POST", QStringLiteral("/rest/api/2/filter"), [=](const RecordedRequest &request, const RouteParams &) {
        const auto body = RouteHelpers::body(request);
        if (!body || !body->is_object() || !body->as_object().contains("name") || !body->as_object().contains("jql"))
            return FakeResponse::jiraError(400, QStringLiteral("A filter needs a name and a JQL query"));
        json::object filter = body->as_object();
        filter["id"] = std::to_string((*nextId)++);
        saved->filters.push_back(filter);
        return RouteHelpers::answer(*site, filter);
    });
    jira.route("GET", QStringLiteral("/rest/api/2/filter/{id}"), [=](const RecordedRequest &, const RouteParams &params) {
        const json::object *filter = filterOf(*saved, param(params));
        return filter ? RouteHelpers::answer(*site, *filter) : noFilter(param(params));
    });
    // After the {id} route: the newest matching route wins, and "favourite" is no filter id.
    jira.route("GET", QStringLiteral("/rest/api/2/filter/favourite"), [=](const RecordedRequest &, const RouteParams &) {
        json::array favourites;
        std::copy_if(saved->filters.begin(), saved->filters.end(), std::back_inserter(favourites),
                     [](const json::value &filter) { return filter.at("favourite").as_bool(); });
        return RouteHelpers::answer(*site, favourites);
    });
    jira.route("PUT", QStringLiteral("/rest/api/2/filter/{id}"), [=](const RecordedRequest &request, const RouteParams &params) {
        json::object *filter = filterOf(*saved, param(params));
        if (!filter)
            return noFilter(param(params));
        const auto body = RouteHelpers::body(request);
        const json::value *name = body && body->is_object() ? body->as_object().if_contains("name") : nullptr;
        if (!name || !name->is_string())
            return FakeResponse::jiraError(400, QStringLiteral("A filter needs a name"));
        for (const auto &member : body->as_object())
            if (!member.value().is_null())
                (*filter)[member.key()] = member.value();
        return RouteHelpers::answer(*site, *filter);
    });
    jira.route("DELETE", QStringLiteral("/rest/api/2/filter/{id}"), [=](const RecordedRequest &, const RouteParams &params) {
        auto &filters = saved->filters;
        const auto found = std::find_if(filters.begin(), filters.end(), [&](const json::value &filter) {
            return filter.at("id").as_string() == param(params).toStdString();
        });
        if (found == filters.end())
            return noFilter(param(params));
        filters.erase(found);
        return FakeResponse{204, {}, {}};
    });
    jira.route("GET", QStringLiteral("/rest/api/2/dashboard"), [=](const RecordedRequest &request, const RouteParams &) {
        return RouteHelpers::answer(*site, dashboardPage(*saved, request));
    });

    // Each deployment's favourite resources (their paths differ).
    jira.route("POST", QStringLiteral("/rest/internal/2/favourites"), [=](const RecordedRequest &request, const RouteParams &) {
        const auto body = RouteHelpers::body(request);
        const json::value *entity = body && body->is_object() ? body->as_object().if_contains("entity") : nullptr;
        const json::value *id = entity && entity->is_object() ? entity->as_object().if_contains("id") : nullptr;
        if (!id || !id->is_string())
            return FakeResponse::jiraError(400, QStringLiteral("An entity is required"));
        const QString text = QString::fromStdString(std::string(id->as_string()));
        const json::value *type = entity->as_object().if_contains("type");
        return type && type->is_string() && type->get_string() == "dashboards" ? setDashboard(text, true) : setFavourite(text, true);
    });
    jira.route("DELETE", QStringLiteral("/rest/internal/2/favourites/filters/{id}"),
               [=](const RecordedRequest &, const RouteParams &params) { return setFavourite(param(params), false); });
    jira.route("DELETE", QStringLiteral("/rest/internal/2/favourites/dashboards/{id}"),
               [=](const RecordedRequest &, const RouteParams &params) { return setDashboard(param(params), false); });
    for (const QByteArray &method : {QByteArray("PUT"), QByteArray("DELETE")}) {
        const bool favourite = method == "PUT";
        jira.route(method, QStringLiteral("/rest/api/1.0/filters/{id}/favourite"),
                   [=](const RecordedRequest &, const RouteParams &params) { return setFavourite(param(params), favourite); });
        jira.route(method, QStringLiteral("/rest/api/1.0/dashboards/{id}/favourite"),
                   [=](const RecordedRequest &, const RouteParams &params) { return setDashboard(param(params), favourite); });
    }
    return saved;
}

} // namespace fake_jira
