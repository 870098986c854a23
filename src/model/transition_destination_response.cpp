/*
 * Reads the list of transitions from an answer and writes it back under the same key. Both
 * fromJson overloads share one template, whose deduced type tells the element reader whether it
 * may move out of the JSON or has to copy.
 */
#include "model/transition_destination_response.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model {

namespace {

template <class Json>
TransitionDestinationResponse readResponse(Json &&json)
{
    const JsonReader r(json, "TransitionDestinationResponse");
    TransitionDestinationResponse response;
    // A list that is not there becomes an empty one, so callers need no separate check for
    // absence.
    response.transitions = readElements<Transitions, Json>(r, json.as_object().if_contains("transitions"),
                                                           "transitions")
                               .value_or(QList<Transitions>());
    return response;
}

} // namespace

TransitionDestinationResponse TransitionDestinationResponse::fromJson(const boost::json::value &json)
{
    return readResponse(json);
}

TransitionDestinationResponse TransitionDestinationResponse::fromJson(boost::json::value &&json)
{
    // The parameter has a name and is therefore an lvalue; without std::move the template would
    // not see an rvalue.
    return readResponse(std::move(json));
}

boost::json::object TransitionDestinationResponse::toJson() const
{
    return JsonWriter(1).add("transitions", transitions).take();
}

} // namespace model
