/*
 * Reads the category of a target status from five flat JSON keys.
 */
#include "model/transition_to_status_category.h"

#include "model/json_reader.h"

namespace model {

TransitionToStatusCategory TransitionToStatusCategory::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "TransitionToStatusCategory");
    // The order must match the field declarations; the four texts could be mixed up without a
    // compile error.
    return TransitionToStatusCategory{r.text("self"), r.text("key"), r.text("colorName"), r.text("name"),
                                      r.integer("id")};
}

} // namespace model
