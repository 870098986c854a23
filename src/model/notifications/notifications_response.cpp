/*
 * Builds one page of notifications from either of two answer shapes and gives out its entries.
 * Both readers end in NotificationsResponseData::fromJson, so entries are treated alike whichever
 * backend sent them.
 */
#include "model/notifications/notifications_response.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model {

NotificationsResponse NotificationsResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "NotificationsResponse");
    r.text("status");
    NotificationsResponse response;
    response.data = r.record<NotificationsResponseData>("data");
    return response;
}

NotificationsResponse NotificationsResponse::cloudFromJson(const boost::json::value &json)
{
    if (!json.is_array())
        throw ReadError("NotificationsResponse: the history is not an array");
    boost::json::object data;
    // The bare array is wrapped in the add-on's shape: a history of 3 entries becomes a "total" of
    // 3 with the array as "values".
    data["total"] = json.get_array().size();
    data["values"] = json;
    NotificationsResponse response;
    response.data = NotificationsResponseData::fromJson(data);
    return response;
}

boost::json::object NotificationsResponse::toJson() const
{
    return JsonWriter(1).add("data", data).take();
}

QList<SingleNotification> NotificationsResponse::entries() const
{
    return data && data->values ? *data->values : QList<SingleNotification>();
}

} // namespace model
