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
        // An entry that cannot be read is left out, not the page.
        if (const boost::json::value *values = d.find("values"); values && values->is_array()) {
            for (const boost::json::value &entry : values->get_array()) {
                try {
                    response.values << SingleNotification::fromJson(entry);
                } catch (const ReadError &) {
                }
            }
        }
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
