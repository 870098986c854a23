/*
 * Reads and writes one screen field with its optional tab, and renders it as a line of text.
 */
#include "model/screen_order/fields.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::screen_order {

Fields Fields::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Fields");
    return Fields{r.text("id"), r.text("label"), r.flag("required"), r.text("editHtml"),
                  r.record<TabResponse>("tab")};
}

boost::json::object Fields::toJson() const
{
    JsonWriter w(5);
    w.add("id", id).add("label", label).add("required", required).add("editHtml", editHtml);
    // An absent tab leaves the key out altogether, while the four members above are added
    // unconditionally.
    if (tab)
        w.add("tab", tab);
    return w.take();
}

// Absent values print as "null" and editHtml is left out. A required field without a tab gives
// "Id: summary + label: Summary + required: true + tab: null //".
QString Fields::toString() const
{
    const QString null = QStringLiteral("null");
    return QStringLiteral("Id: ") + id.value_or(null) + QStringLiteral(" + label: ") + label.value_or(null)
        + QStringLiteral(" + required: ")
        + (required ? (*required ? QStringLiteral("true") : QStringLiteral("false")) : null)
        + QStringLiteral(" + tab: ") + (tab ? tab->toString() : null) + QStringLiteral(" //");
}

} // namespace model::screen_order
