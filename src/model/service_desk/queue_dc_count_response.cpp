/*
 * Reads an answer whose root is an array, so it tests the root itself and throws ReadError for any
 * other type.
 */
#include "model/service_desk/queue_dc_count_response.h"

#include "model/read_error.h"

namespace model {

QueueDCCountResponse QueueDCCountResponse::fromJson(const boost::json::value &json)
{
    const boost::json::array *groups = json.if_array();
    if (!groups)
        throw ReadError("QueueDCCountResponse: expected an array");
    QueueDCCountResponse response;
    // An exception from one group leaves the whole function, so no partial list is returned; an
    // empty array gives an empty list.
    for (const auto &group : *groups)
        response.groups.append(QueueDCCount::fromJson(group));
    return response;
}

} // namespace model
