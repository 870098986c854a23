/*
 * Reads and writes one screen tab with its optional list of fields, and renders its label as text.
 */
#include "model/screen_order/sorted_tabs.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::screen_order {

SortedTabs SortedTabs::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "SortedTabs");
    return SortedTabs{r.text("label"), r.optionalList<SortedFields>("fields")};
}

boost::json::object SortedTabs::toJson() const
{
    JsonWriter w(2);
    w.add("label", label);
    // Writes an empty list but omits an absent one, so the difference survives in the JSON.
    if (fields)
        w.add("fields", *fields);
    return w.take();
}

// An absent label prints as "Label : null".
QString SortedTabs::toString() const
{
    return QStringLiteral("Label : ") + label.value_or(QStringLiteral("null"));
}

} // namespace model::screen_order
