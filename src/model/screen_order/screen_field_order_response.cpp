/*
 * Reads and writes the field order and tabs of a screen, and renders both lists as text. The lists
 * are optional throughout, so an absent list stays distinct from an empty one.
 */
#include "model/screen_order/screen_field_order_response.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::screen_order {

namespace {

// Needs an element type with a toString method. An absent list gives "null", an empty one "[]",
// and two elements "[a, b]".
template <class T>
QString listText(const std::optional<QList<T>> &list)
{
    if (!list)
        return QStringLiteral("null");
    QStringList parts;
    for (const T &element : *list)
        parts.append(element.toString());
    return QStringLiteral("[") + parts.join(QStringLiteral(", ")) + QStringLiteral("]");
}

} // namespace

ScreenFieldOrderResponse ScreenFieldOrderResponse::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ScreenFieldOrderResponse");
    return ScreenFieldOrderResponse{r.optionalList<Fields>("fields"), r.optionalList<SortedTabs>("sortedTabs"),
                                    r.text("formToken"), r.text("atl_token")};
}

boost::json::object ScreenFieldOrderResponse::toJson() const
{
    JsonWriter w(4);
    // An absent list leaves its key out, while an empty list is still written. The two tokens
    // below are added either way.
    if (fields)
        w.add("fields", *fields);
    if (sortedTabs)
        w.add("sortedTabs", *sortedTabs);
    w.add("formToken", formToken).add("atl_token", atlToken);
    return w.take();
}

// The two tokens do not appear in the text.
QString ScreenFieldOrderResponse::toString() const
{
    return QStringLiteral("Fields : ") + listText(fields) + QStringLiteral(" , SortedTabs: ") + listText(sortedTabs)
        + QStringLiteral(" ");
}

} // namespace model::screen_order
