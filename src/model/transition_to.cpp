/*
 * Reads a transition's target status, handing the nested category to its own reader.
 */
#include "model/transition_to.h"

#include "model/json_reader.h"

namespace model {

TransitionTo TransitionTo::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "TransitionTo");
    // Filled by position: four fields share one type, so a swapped pair would still compile.
    return TransitionTo{r.text("description"), r.text("iconUrl"), r.text("name"), r.text("id"),
                        r.record<TransitionToStatusCategory>("statusCategory")};
}

} // namespace model
