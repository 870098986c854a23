/*
 * Maps one suggestion between JSON and its two optional texts, using the same keys both ways.
 */
#include "model/advanced_search/result_other_field.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::advanced_search {

ResultOtherField ResultOtherField::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ResultOtherField");
    // Filled by position: both members are OptString, so a swap would still compile.
    return ResultOtherField{r.text("value"), r.text("displayName")};
}

boost::json::object ResultOtherField::toJson() const
{
    return JsonWriter(2).add("value", value).add("displayName", displayName).take();
}

} // namespace model::advanced_search
