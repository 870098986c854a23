/*
 * Turns the "data" object of a page into a list of SingleNotification and back. The paging members
 * are checked on reading and do not return on writing.
 */
#include "model/notifications/notifications_response_data.h"

#include "model/json_reader.h"
#include "model/json_writer.h"
#include "model/notifications/addon_number.h"

namespace model {

NotificationsResponseData NotificationsResponseData::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "NotificationsResponseData");
    for (const std::string_view key : {"total", "maxResult", "startAt"})
        addonNumber(r, key);
    NotificationsResponseData data;
    const boost::json::value *values = r.find("values");
    if (!values)
        return data;
    if (!values->is_array())
        r.fail("values", "an array");
    // Set before the loop, so an empty array gives an empty list instead of an unset one.
    data.values.emplace();
    // An entry that cannot be read is left out, not the page.
    for (const boost::json::value &entry : values->get_array()) {
        // Only ReadError is absorbed. If the second of three entries throws it, the first and
        // third are kept in order.
        try {
            data.values->append(SingleNotification::fromJson(entry));
        } catch (const ReadError &) {
        }
    }
    return data;
}

boost::json::object NotificationsResponseData::toJson() const
{
    JsonWriter writer(1);
    if (values)
        writer.add("values", *values);
    else
        writer.add("values", boost::json::value());
    return writer.take();
}

} // namespace model
