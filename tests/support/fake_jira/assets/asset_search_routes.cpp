/*
 * Answers the form's pickers by filtering small fixed lists, or the store's objects, through one
 * shared text match. The Assets searches are registered through AssetRoute::add as Cloud-only, so
 * their handlers ignore the deployment flag; the groups picker is registered directly on the site.
 * Searches sent with POST take "query" from the JSON body, those sent with GET from the URL. The
 * store is only read, and the handlers share its ownership.
 */
#include "support/fake_jira/assets/asset_search_routes.h"

#include "support/fake_jira/assets/asset_route.h"
#include "support/fake_jira/assets/asset_store.h"
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/route_helpers.h"

#include <boost/json.hpp>

namespace fake_jira {

namespace {

using boost::json::array;
using boost::json::object;

// The query is trimmed first, so " lap " finds "Laptop 1"; an empty or blank query is contained in
// every text and therefore matches everything.
bool matches(const QString &text, const QString &query)
{
    return text.contains(query.trimmed(), Qt::CaseInsensitive);
}

} // namespace

void AssetSearchRoutes::install(FakeJira &jira, std::shared_ptr<const AssetStore> store)
{
    FakeJira *site = &jira;
    AssetRoute::add(
        jira, "GET", QStringLiteral("/objecttypeattribute/{id}/options"),
        [site](bool, const RecordedRequest &request, const RouteParams &) {
            // The same three options are offered whichever attribute id the path names.
            array options;
            for (const char *option : {"Small", "Medium", "Large"})
                if (matches(QString::fromLatin1(option), request.queryValue(QStringLiteral("query"))))
                    options.push_back(boost::json::string(option));
            return RouteHelpers::answer(*site, std::move(options));
        },
        true);
    AssetRoute::add(
        jira, "POST", QStringLiteral("/objecttype/{id}/objects"),
        [site, store](bool, const RecordedRequest &request, const RouteParams &params) {
            // The temporary body lives until the end of this statement, long enough for the
            // pointer into it to be read. Without a "query" the pointer is null, the text empty,
            // and nothing is filtered out.
            const QString query = AssetRoute::text(AssetRoute::body(request).if_contains("query"));
            array objects;
            // Objects of direct child types are included, so asking for type 20 searches laptops
            // and monitors together.
            for (const StoreObject *found : store->objectsOfType(params.value(QStringLiteral("id")).toInt()))
                if (matches(found->name, query))
                    objects.push_back(store->objectJson(*found, true));
            return RouteHelpers::answer(*site, std::move(objects));
        },
        true);
    AssetRoute::add(
        jira, "POST", QStringLiteral("/user/picker"),
        [site](bool, const RecordedRequest &request, const RouteParams &) {
            const QString query = AssetRoute::text(AssetRoute::body(request).if_contains("query"));
            array users;
            for (const auto &[key, name] : {std::pair{"demo", "Demo User"}, std::pair{"ann", "Ann Admin"}})
                if (matches(QString::fromLatin1(name), query))
                    users.push_back(object{{"key", key}, {"name", key}, {"displayName", name},
                                           {"avatarUrl", "{baseUrl}/secure/useravatar?avatarId=10122"}});
            return RouteHelpers::answer(*site, object{{"users", std::move(users)}});
        },
        true);
    AssetRoute::add(
        jira, "GET", QStringLiteral("/config/statustype/picker"),
        [site](bool, const RecordedRequest &request, const RouteParams &) {
            array statuses;
            for (const auto &[id, name, category] : {std::tuple{"1", "Active", 1}, std::tuple{"2", "Broken", 0}})
                if (matches(QString::fromLatin1(name), request.queryValue(QStringLiteral("query"))))
                    statuses.push_back(object{{"id", id}, {"name", name}, {"category", category}});
            return RouteHelpers::answer(*site, object{{"statuses", std::move(statuses)}});
        },
        true);
    // This path lies outside the Assets prefixes, so AssetRoute::add cannot register it and the
    // handler has to check the deployment itself.
    jira.route("GET", QStringLiteral("/rest/api/3/groups/picker"), [site](const RecordedRequest &request, const RouteParams &) {
        if (!RouteHelpers::isCloud(*site))
            return FakeResponse::jiraError(404, QStringLiteral("Not found"));
        array groups;
        for (const char *name : {"jira-users", "jira-admins", "assets-editors"})
            if (matches(QString::fromLatin1(name), request.queryValue(QStringLiteral("query"))))
                groups.push_back(object{{"name", name}, {"html", name}});
        // The total counts the groups left after narrowing: "adm" leaves only "jira-admins" and
        // gives 1.
        return RouteHelpers::answer(*site, object{{"header", "Showing matching groups"}, {"total", groups.size()},
                                                  {"groups", std::move(groups)}});
    });
}

} // namespace fake_jira
