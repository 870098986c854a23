/*
 * Reads a project version's id and name, both optional, from JSON.
 */
#include "model/version.h"

#include "model/json_reader.h"

namespace model {

Version Version::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Version");
    return Version{r.text("id"), r.text("name")};
}

} // namespace model
