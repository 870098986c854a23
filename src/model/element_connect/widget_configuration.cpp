/*
 * Reads and writes the settings of an Elements Connect input, the nested part of
 * ConfigurationModel.
 */
#include "model/element_connect/widget_configuration.h"

#include "model/json_answer.h"
#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::element_connect {

WidgetConfiguration WidgetConfiguration::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "WidgetConfiguration");
    WidgetConfiguration widget;
    widget.widgetType = r.text("widgetType");
    widget.i18n = r.record<I18n>("i18n");
    widget.minChars = r.integer("minChars");
    widget.maxSuggestions = r.integer("maxSuggestions");
    widget.nbColumns = r.integer("nbColumns");
    if (const boost::json::value *sizes = r.find("columnSizes")) {
        // get_array requires an array, so the kind has to be checked first and fail must not
        // return.
        if (!sizes->is_array())
            r.fail("columnSizes", "an array");
        // The elements stay raw JSON; their kinds are not checked here.
        widget.columnSizes = ownedCopy(sizes->get_array());
    }
    return widget;
}

// An absent columnSizes is passed on as a JSON null, an empty one as an empty array.
boost::json::object WidgetConfiguration::toJson() const
{
    return JsonWriter(6)
        .add("widgetType", widgetType)
        .add("i18n", i18n)
        .add("minChars", minChars)
        .add("maxSuggestions", maxSuggestions)
        .add("nbColumns", nbColumns)
        .add("columnSizes", columnSizes ? boost::json::value(*columnSizes) : boost::json::value())
        .take();
}

} // namespace model::element_connect
