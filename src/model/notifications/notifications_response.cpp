#include "model/notifications/notifications_response.h"

#include "model/json_reader.h"

namespace model {

NotificationsResponse NotificationsResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "NotificationsResponse");
    NotificationsResponse response;
    response.status = r.text("status");
    if (const boost::json::value *data = r.find("data")) {
        const JsonReader d(*data, "NotificationsResponseData");
        response.values = d.list<SingleNotification>("values");
        // The add-on sends its numbers as numbers or as texts.
        const OptString total = d.asText("total");
        bool ok = false;
        const qint64 number = total ? total->toLongLong(&ok) : 0;
        response.total = ok ? number : response.values.size();
    }
    return response;
}

NotificationsResponse NotificationsResponse::cloudPage(QList<SingleNotification> values)
{
    NotificationsResponse response;
    response.values = std::move(values);
    response.total = response.values.size();
    return response;
}

} // namespace model
