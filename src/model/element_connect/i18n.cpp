/*
 * Reads and writes the two texts that an Elements Connect input carries, nested under "i18n" in
 * WidgetConfiguration.
 */
#include "model/element_connect/i18n.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::element_connect {

I18n I18n::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "I18n");
    return I18n{r.text("noResultsText"), r.text("pleaseSelectText")};
}

boost::json::object I18n::toJson() const
{
    return JsonWriter(2).add("noResultsText", noResultsText).add("pleaseSelectText", pleaseSelectText).take();
}

} // namespace model::element_connect
