/*
 * Reads the colour key that Epic needs; the key itself may be absent.
 */
#include "model/epic_color.h"

#include "model/json_reader.h"

namespace model {

EpicColor EpicColor::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "EpicColor");
    return EpicColor{r.text("key")};
}

} // namespace model
