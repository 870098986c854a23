/*
 * Reads the add-on's notification list from JSON and writes it back. Reading goes from the outside
 * in: the response hands its "data" member to Data, which has the entries under "values" read as
 * SingleJiraNotification. Writing follows the same nesting through the toJson methods.
 */
#include "model/notifications/notification_list_response.h"

#include "model/json_reader.h"
#include "model/json_writer.h"
#include "model/notifications/addon_number.h"

namespace model {

namespace {

// The add-on sends its page numbers as texts or as numbers; both are kept as text.
OptString numberText(const JsonReader &r, std::string_view key)
{
    const boost::json::value *value = r.find(key);
    // Only a number takes the textForm path; an absent member and every other kind go on to
    // text().
    if (value && value->is_number())
        return JsonReader::textForm(*value);
    return r.text(key);
}

} // namespace

NotificationListResponse::Data NotificationListResponse::Data::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Data");
    Data data;
    data.total = addonNumber(r, "total");
    data.maxResult = numberText(r, "maxResult");
    data.values = r.optionalList<SingleJiraNotification>("values");
    data.startAt = numberText(r, "startAt");
    return data;
}

boost::json::object NotificationListResponse::Data::toJson() const
{
    JsonWriter writer(4);
    writer.add("total", total).add("maxResult", maxResult);
    // An unset list is handed over as JSON null and an empty one as a list, so the two stay apart.
    if (values)
        writer.add("values", *values);
    else
        writer.add("values", boost::json::value());
    return writer.add("startAt", startAt).take();
}

NotificationListResponse NotificationListResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "NotificationListResponse");
    NotificationListResponse response;
    response.data = r.record<Data>("data");
    response.status = r.text("status");
    return response;
}

boost::json::object NotificationListResponse::toJson() const
{
    return JsonWriter(2).add("data", data).add("status", status).take();
}

} // namespace model
