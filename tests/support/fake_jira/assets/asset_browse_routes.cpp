/*
 * Serves the Assets browsing calls from one shared store, for both deployments. The handlers are
 * registered through AssetRoute and receive a flag for Cloud, which shapes the JSON the store
 * writes and, for the schema list, the envelope around it. The two navigation lists differ only in
 * where their predicate comes from, selected filters or a query, and share one paging function.
 * The plain AQL search and the quick searches walk the whole store instead. Handlers share
 * ownership of the store but hold the site by plain pointer, so the site must outlive them.
 */
#include "support/fake_jira/assets/asset_browse_routes.h"

#include "support/fake_jira/assets/aql_filter.h"
#include "support/fake_jira/assets/asset_filter_routes.h"
#include "support/fake_jira/assets/asset_route.h"
#include "support/fake_jira/assets/asset_store.h"
#include "support/fake_jira/fake_jira.h"
#include "support/fake_jira/route_helpers.h"

#include <boost/json.hpp>

namespace fake_jira {

namespace {

// The navigation list's page of the matching objects of the type.
FakeResponse assetNavlistPage(const FakeJira &site, const AssetStore &store, bool cloud, const boost::json::object &body,
                         const AqlFilter::Predicate &matches)
{
    const int typeId = AssetRoute::text(body.if_contains("objectTypeId")).toInt();
    const boost::json::value *pageValue = body.if_contains("page");
    // Pages count from 1. A missing page, one that is not an integer and one below 1 all give the
    // first.
    const qint64 page = pageValue && pageValue->is_int64() ? std::max<qint64>(1, pageValue->get_int64()) : 1;
    const boost::json::value *sizeValue = body.if_contains("resultsPerPage");
    const qint64 size = sizeValue && sizeValue->is_int64() ? std::max<qint64>(1, sizeValue->get_int64()) : 25;
    QList<const StoreObject *> found;
    for (const StoreObject *object : store.objectsOfType(typeId)) {
        if (matches(*object))
            found.append(object);
    }
    boost::json::array entries;
    // With 30 matches, page 2 of size 25 runs from index 25 up to 30 and holds 5 entries. A page
    // past the end leaves the entries empty while the counts below still tell of all 30.
    for (qint64 i = (page - 1) * size; i < std::min<qint64>(found.size(), page * size); ++i)
        entries.push_back(store.objectJson(*found.at(i), cloud));
    return RouteHelpers::answer(site, boost::json::object{{"objectEntries", std::move(entries)},
                                                          {"objectTypeAttributes", store.columnsJson(typeId, cloud)},
                                                          {"totalFilterCount", qsizetype(found.size())},
                                                          {"pageNumber", page},
                                                          {"pageSize", size},
                                                          {"pageObjectSize", qsizetype(found.size())}});
}

// Objects whose attribute of each filter holds one of its selected values.
AqlFilter::Predicate assetFilters(const boost::json::object &body)
{
    // Each entry pairs a column name with the values selected for it.
    QList<QPair<QString, QStringList>> filters;
    const boost::json::value *list = body.if_contains("filters");
    if (list && list->is_array()) {
        for (const boost::json::value &filter : list->get_array()) {
            if (!filter.is_object())
                continue;
            QStringList selected;
            const boost::json::value *values = filter.get_object().if_contains("selectedValues");
            if (values && values->is_array()) {
                for (const boost::json::value &value : values->get_array())
                    selected.append(AssetRoute::text(&value));
            }
            // The request names a column by its attribute id, while objects keep their values
            // under the column's name, so the id is translated once here.
            const QString column =
                AssetStore::columnName(AssetRoute::text(filter.get_object().if_contains("objectTypeAttributeId")).toInt());
            // A filter with nothing selected is left out; kept, it would turn every object away.
            if (!selected.isEmpty())
                filters.append({column, selected});
        }
    }
    // An object must pass every filter, and one selected value is enough to pass each. With Status
    // in {A, B} and Owner in {X}, an object with Status B and Owner X passes, and one without an
    // Owner does not. No filters let everything through.
    return [filters](const StoreObject &object) {
        for (const auto &[column, selected] : filters) {
            bool held = false;
            for (const QString &value : object.values.value(column))
                held = held || selected.contains(value, Qt::CaseInsensitive);
            if (!held)
                return false;
        }
        return true;
    };
}

FakeResponse badAqlAnswer()
{
    return FakeResponse::jiraError(400, QStringLiteral("The AQL query is not valid"));
}

} // namespace

void AssetBrowseRoutes::install(FakeJira &jira, std::shared_ptr<const AssetStore> store)
{
    AssetFilterRoutes::install(jira, store);
    FakeJira *site = &jira;
    jira.route("GET", QStringLiteral("/rest/servicedeskapi/assets/workspace"),
               [site](const RecordedRequest &request, const RouteParams &) {
                   // The deployment is checked before the caller, so off Cloud even the restricted
                   // account gets a 404 and not a 403.
                   if (!RouteHelpers::isCloud(*site))
                       return FakeResponse::jiraError(404, QStringLiteral("Not found"));
                   // The default restricted account stands for a user without access to Assets.
                   if (RouteHelpers::caller(*site, request) == FakeJira::restrictedDefaults().username)
                       return FakeResponse::jiraError(403, QStringLiteral("Assets is not available to you"));
                   return RouteHelpers::answer(
                       *site, boost::json::object{{"size", 1}, {"start", 0}, {"limit", 50}, {"isLastPage", true},
                                                  {"values", boost::json::array{boost::json::object{
                                                                 {"workspaceId", AssetStore::workspaceId.toStdString()}}}}});
               });
    AssetRoute::add(jira, "GET", QStringLiteral("/objectschema/list"), [site, store](bool cloud, const RecordedRequest &, const RouteParams &) {
        boost::json::array schemas;
        for (int id : store->schemaIds())
            schemas.push_back(store->schemaJson(id, cloud));
        // The two deployments wrap the same list differently: Cloud adds paging fields and names
        // the list "values".
        if (!cloud)
            return RouteHelpers::answer(*site, boost::json::object{{"objectschemas", std::move(schemas)}});
        // The count is read before the array is moved into the answer, as a moved-from array no
        // longer tells it.
        const auto total = schemas.size();
        return RouteHelpers::answer(*site, boost::json::object{{"startAt", 0}, {"maxResults", 25}, {"total", total},
                                                               {"values", std::move(schemas)}, {"isLast", true}});
    });
    // Builds the handler for both type lists. The flat list shows every type of the schema, the
    // other one leaves out the abstract types.
    const auto typeList = [site, store](bool concreteOnly) {
        return [site, store, concreteOnly](bool cloud, const RecordedRequest &, const RouteParams &params) {
            const int schemaId = params.value(QStringLiteral("id")).toInt();
            // An id that is not a number becomes 0 and is refused like any other id the store does
            // not list.
            if (!store->schemaIds().contains(schemaId))
                return FakeResponse::jiraError(404, QStringLiteral("No such object schema"));
            boost::json::array types;
            for (const StoreType &type : store->types()) {
                if (type.schemaId == schemaId && !(concreteOnly && type.abstract))
                    types.push_back(store->typeJson(type, cloud));
            }
            return RouteHelpers::answer(*site, std::move(types));
        };
    };
    AssetRoute::add(jira, "GET", QStringLiteral("/objectschema/{id}/objecttypes/flat"), typeList(false));
    AssetRoute::add(jira, "GET", QStringLiteral("/objectschema/{id}/objecttypes"), typeList(true), true);
    AssetRoute::add(jira, "POST", QStringLiteral("/object/navlist"), [site, store](bool cloud, const RecordedRequest &request, const RouteParams &) {
        // The parsed body is used twice: for the filters that choose the objects and for the type
        // and page to show.
        const boost::json::object body = AssetRoute::body(request);
        return assetNavlistPage(*site, *store, cloud, body, assetFilters(body));
    });
    AssetRoute::add(jira, "POST", QStringLiteral("/object/navlist/aql"),
         [site, store](bool cloud, const RecordedRequest &request, const RouteParams &) {
             const boost::json::object body = AssetRoute::body(request);
             const QString query = AssetRoute::text(body.if_contains("qlQuery"));
             // The parser gives nothing for a blank query, so a blank one is turned into "every
             // object" before it gets there. Only text that fails to parse is answered with 400.
             std::optional<AqlFilter::Predicate> matches = query.trimmed().isEmpty()
                                                               ? AqlFilter::Predicate([](const StoreObject &) { return true; })
                                                               : AqlFilter::parse(query, *store);
             if (!matches)
                 return badAqlAnswer();
             return assetNavlistPage(*site, *store, cloud, body, *matches);
         });
    AssetRoute::add(jira, "POST", QStringLiteral("/object/aql"), [site, store](bool cloud, const RecordedRequest &request, const RouteParams &) {
        // The parsed body is a temporary that lives to the end of this statement, so the text is
        // taken out of it within the same expression. A blank query is not special here and gets
        // the 400.
        const std::optional<AqlFilter::Predicate> matches =
            AqlFilter::parse(AssetRoute::text(AssetRoute::body(request).if_contains("qlQuery")), *store);
        if (!matches)
            return badAqlAnswer();
        boost::json::array values;
        for (const StoreObject &object : store->objects()) {
            if ((*matches)(object))
                values.push_back(store->objectJson(object, cloud));
        }
        // All matches go out as a single page, so the count, again read before the move, serves as
        // both page size and total.
        const auto total = values.size();
        return RouteHelpers::answer(*site, boost::json::object{{"startAt", 0}, {"maxResults", total}, {"total", total},
                                                               {"values", std::move(values)}, {"isLast", true}});
    }, true);
    AssetRoute::add(jira, "GET", QStringLiteral("/rapidsearch/object"), [site, store](bool cloud, const RecordedRequest &request, const RouteParams &) {
        const QString term = request.queryValue(QStringLiteral("searchTerm"));
        boost::json::array values;
        for (const StoreObject &object : store->objects()) {
            // The limit applies to matches, not to objects looked at. An empty term is contained
            // in every name, so it gives the first 25 objects of the store.
            if (values.size() < 25 && (object.name.contains(term, Qt::CaseInsensitive) || object.key.contains(term, Qt::CaseInsensitive)))
                values.push_back(store->objectJson(object, cloud));
        }
        return RouteHelpers::answer(*site, boost::json::object{{"values", std::move(values)}});
    }, true);
    AssetRoute::add(jira, "GET", QStringLiteral("/rapidsearch/objecttype"), [site, store](bool cloud, const RecordedRequest &request, const RouteParams &) {
        const QString term = request.queryValue(QStringLiteral("searchTerm"));
        boost::json::array values;
        for (const StoreType &type : store->types()) {
            // Types are matched by name only, and the list has no limit.
            if (type.name.contains(term, Qt::CaseInsensitive))
                values.push_back(store->typeJson(type, cloud));
        }
        return RouteHelpers::answer(*site, boost::json::object{{"values", std::move(values)}});
    }, true);
}

} // namespace fake_jira
