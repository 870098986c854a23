/*
 * Reads an embedded comment down to its id alone.
 */
#include "model/comments.h"

#include "model/json_reader.h"

namespace model {

Comments Comments::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Comments");
    return Comments{r.text("id")};
}

} // namespace model
