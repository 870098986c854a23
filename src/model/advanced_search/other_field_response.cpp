/*
 * Converts a suggestion answer between JSON and a list that may be missing, leaving the single
 * suggestions to ResultOtherField.
 */
#include "model/advanced_search/other_field_response.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::advanced_search {

OtherFieldResponse OtherFieldResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "OtherFieldResponse");
    return OtherFieldResponse{r.optionalList<ResultOtherField>("results")};
}

boost::json::object OtherFieldResponse::toJson() const
{
    // Both arms are wrapped as boost::json::value because the conditional needs one common type;
    // no list gives null.
    return JsonWriter(1).add("results", results ? boost::json::value(JsonWriter::array(*results))
                                                : boost::json::value())
        .take();
}

} // namespace model::advanced_search
