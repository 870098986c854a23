/*
 * Reads and writes the tab a field stands on, and renders it for the text form of that field.
 */
#include "model/screen_order/tab_response.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::screen_order {

TabResponse TabResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "TabResponse");
    return TabResponse{r.text("label"), r.integer("position")};
}

boost::json::object TabResponse::toJson() const
{
    return JsonWriter(2).add("label", label).add("position", position).take();
}

// Label "General" at position 0 gives "Tab: General @ 0"; presence is tested, not the number, so 0
// is not mistaken for an absent position.
QString TabResponse::toString() const
{
    return QStringLiteral("Tab: ") + label.value_or(QStringLiteral("null")) + QStringLiteral(" @ ")
        + (position ? QString::number(*position) : QStringLiteral("null"));
}

} // namespace model::screen_order
