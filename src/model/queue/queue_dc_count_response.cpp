/*
 * Reads an answer whose top level is an array, not an object, into one section per element.
 */
#include "model/queue/queue_dc_count_response.h"

#include "model/read_error.h"

#include <boost/json/array.hpp>

namespace model {

QueueDCCountResponse QueueDCCountResponse::fromJson(const boost::json::value &json)
{
    // There is no member to look up by key, so the kind is checked on the value itself. An empty
    // array is valid and gives no sections.
    const boost::json::array *array = json.if_array();
    if (!array)
        throw ReadError("QueueDCCountResponse: the answer must be an array");
    QueueDCCountResponse response;
    response.sections.reserve(qsizetype(array->size()));
    for (const boost::json::value &section : *array)
        response.sections.append(QueueDCCount::fromJson(section));
    return response;
}

} // namespace model
