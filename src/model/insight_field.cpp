/*
 * Reads one entry: its key as text, its content as unchecked JSON.
 */
#include "model/insight_field.h"

#include "model/json_reader.h"

namespace model {

InsightField InsightField::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "InsightField");
    return InsightField{r.text("key"), r.anyValue("content")};
}

} // namespace model
