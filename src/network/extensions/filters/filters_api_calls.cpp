/*
 * Reads, creates, changes, deletes and stars saved filters through ApiService. Each call builds
 * its address with the url helper from the current base URL and environment, sends one request and
 * returns the task without awaiting it. Calls that yield filters parse them with
 * SingleFilter::fromJson, while the others ignore the answer's body.
 */
#include "network/extensions/filters/filters_api_calls.h"

#include "network/app_service/api_service.h"
#include "network/extensions/environment_type.h"
#include "network/extensions/filters/filters_endpoints.h"

#include <boost/json.hpp>

namespace json = boost::json;
using namespace model;

namespace {

QString url(const ApiService &api, FiltersEndpoints endpoint, const QString &id = {})
{
    return getStringRepresentation(endpoint, api.currentBaseUrl(), api.currentEnvironment(), id);
}

// The first of the three keys that holds an array wins, even an empty one: {"filters": null,
// "values": [...]} is read from "values". With no such key the result is an empty list, not an
// error.
QList<SingleFilter> pickerList(json::value &&body)
{
    QList<SingleFilter> filters;
    for (const char *key : {"filters", "values", "results"}) {
        const json::value *list = JsonBody::member(body, key);
        if (!list || !list->is_array())
            continue;
        // An item that is no object is parsed as an empty object, so the result keeps the length
        // and order of the answer's list.
        for (const auto &item : list->get_array())
            filters.append(SingleFilter::fromJson(item.is_object() ? item : json::value(json::object())));
        break;
    }
    return filters;
}

} // namespace

FiltersApiCalls::FiltersApiCalls(ApiService &api)
    : m_api(api)
{
}

QCoro::Task<Result<QList<SingleFilter>>> FiltersApiCalls::getFilters()
{
    return m_api.getRequest<QList<SingleFilter>>(url(m_api, FiltersEndpoints::getFilters), &pickerList);
}

QCoro::Task<Result<QList<SingleFilter>>> FiltersApiCalls::getFavFilters()
{
    return m_api.getList<SingleFilter>(url(m_api, FiltersEndpoints::getFavoriteFilters), &SingleFilter::fromJson);
}

QCoro::Task<Result<SingleFilter>> FiltersApiCalls::getFilterData(QString filterId)
{
    return m_api.getRequest<SingleFilter>(url(m_api, FiltersEndpoints::getFilter, filterId), &SingleFilter::fromJson);
}

QCoro::Task<Result<Nothing>> FiltersApiCalls::createFilter(QString name, QString jql)
{
    TypedOptions options;
    options.bodyData = json::object{{"name", JsonBody::string(name)}, {"jql", JsonBody::string(jql)}, {"favourite", true}};
    return m_api.postRequest<Nothing>(url(m_api, FiltersEndpoints::createFilter), &ignoreBody, std::move(options));
}

QCoro::Task<Result<SingleFilter>> FiltersApiCalls::editFilter(QString filterId, QMap<QString, QString> values)
{
    // The three keys are sent on each call: a map with just "name" gives null for "description"
    // and "jql". Other keys in the map are ignored, so a new editable field has to be added to
    // this list.
    json::object body;
    for (const char *key : {"name", "description", "jql"}) {
        const auto found = values.constFind(QLatin1String(key));
        body[key] = found == values.cend() ? json::value() : JsonBody::string(*found);
    }
    return m_api.putRequest<SingleFilter>(url(m_api, FiltersEndpoints::editFilter, filterId), &SingleFilter::fromJson,
                                          json::value(std::move(body)));
}

QCoro::Task<Result<Nothing>> FiltersApiCalls::deleteFilter(QString filterId)
{
    return m_api.deleteRequest<Nothing>(url(m_api, FiltersEndpoints::deleteFilter, filterId), &ignoreBody);
}

QCoro::Task<Result<Nothing>> FiltersApiCalls::addRemoveFilterToFavFilter(bool favourite, QString filterId)
{
    // Unstarring is a DELETE without a body on both deployments, so it is settled before the
    // environment matters.
    if (!favourite)
        return m_api.deleteRequest<Nothing>(url(m_api, FiltersEndpoints::removeFilterFromFavorites, filterId), &ignoreBody);
    if (m_api.currentEnvironment() == EnvironmentType::cloud) {
        // The Cloud address leaves out the filter id, so the body carries it: "7" gives "entity":
        // {"id": "7", "type": "filters"}. Data Center needs no body, as its path names the filter.
        TypedOptions options;
        options.bodyData = json::object{{"entity", {{"id", JsonBody::string(filterId)}, {"type", "filters"}}},
                                        {"beforeEntityPosition", nullptr}};
        return m_api.postRequest<Nothing>(url(m_api, FiltersEndpoints::addFilterToFavorites, filterId), &ignoreBody,
                                          std::move(options));
    }
    return m_api.putRequest<Nothing>(url(m_api, FiltersEndpoints::addFilterToFavorites, filterId), &ignoreBody);
}
