/*
 * Flattens a nested customer request into one record and builds the same nesting again when
 * writing. Reading follows a path of keys for each value, with textAt adding the type check. A
 * path changed in fromJson must also change in toJson.
 */
#include "model/service_desk/customer_request_type.h"

#include "model/json_reader.h"
#include "model/list_view/edge_nodes.h"

namespace model {

namespace {

// Gives nothing when the path leads to no value. The path must hold at least one key, since the
// error below names its last one.
OptString textAt(const JsonReader &r, std::initializer_list<std::string_view> path)
{
    const boost::json::value *value = findPath(r, path);
    if (!value)
        return std::nullopt;
    // For the path "requestType", "_links", "self" the error names only "self".
    if (!value->is_string())
        r.fail(*(path.end() - 1), "a text");
    return JsonReader::toQString(value->get_string());
}

// An absent value becomes JSON null, so its key is still written.
boost::json::value text(const OptString &value)
{
    return value ? boost::json::value(value->toStdString()) : boost::json::value();
}

} // namespace

CustomerRequestType CustomerRequestType::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "CustomerRequestType");
    CustomerRequestType request;
    request.id = textAt(r, {"requestType", "id"});
    request.self = textAt(r, {"requestType", "_links", "self"});
    request.name = textAt(r, {"requestType", "name"});
    request.description = textAt(r, {"requestType", "description"});
    request.helpText = textAt(r, {"requestType", "helpText"});
    request.serviceDeskId = textAt(r, {"requestType", "serviceDeskId"});
    // web is a plain string, so a missing link becomes empty text and toJson writes "" for it
    // instead of null.
    request.web = textAt(r, {"_links", "web"}).value_or(QString());
    // The icon links sit four keys deep; without them iconUrls stays empty and the rest is still
    // read.
    if (const boost::json::value *icons = findPath(r, {"requestType", "icon", "_links", "iconUrls"}))
        request.iconUrls = AvatarUrls::fromJson(*icons);
    request.status = textAt(r, {"currentStatus", "status"});
    return request;
}

boost::json::object CustomerRequestType::toJson() const
{
    // Boost.JSON makes an object of a braced list of key and value pairs, so the doubled braces
    // build nested objects such as {"_links": {"self": ...}}.
    boost::json::object requestType{{"id", text(id)},
                                    {"_links", {{"self", text(self)}}},
                                    {"name", text(name)},
                                    {"description", text(description)},
                                    {"helpText", text(helpText)},
                                    {"serviceDeskId", text(serviceDeskId)},
                                    {"icon", {{"_links", {{"iconUrls", iconUrls ? boost::json::value(iconUrls->toJson())
                                                                                : boost::json::value()}}}}}};
    // requestType is moved into the result and must not be used after this.
    return boost::json::object{{"_links", {{"web", web.toStdString()}}},
                               {"requestType", std::move(requestType)},
                               {"currentStatus", {{"status", text(status)}}}};
}

} // namespace model
