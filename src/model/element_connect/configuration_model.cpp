/*
 * Reads the edit configuration of a field and writes it back under the same eight keys. The
 * input's own settings are left to the nested WidgetConfiguration. The parent ids are read by
 * hand, because their elements are brought to text one by one.
 */
#include "model/element_connect/configuration_model.h"

#include "model/json_reader.h"
#include "model/json_writer.h"

namespace model::element_connect {

ConfigurationModel ConfigurationModel::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ConfigurationModel");
    ConfigurationModel configuration;
    configuration.customFieldId = r.text("customFieldId");
    configuration.isMultiple = r.flag("isMultiple");
    configuration.hasUserInputDependency = r.flag("hasUserInputDependency");
    configuration.isAutoSelectAllResults = r.flag("isAutoSelectAllResults");
    configuration.isAutoSelectUniqueResult = r.flag("isAutoSelectUniqueResult");
    configuration.logLevel = r.text("logLevel");
    if (const boost::json::value *parents = r.find("directParentIds")) {
        // if_array gives null for a value of another kind. The loop below uses the pointer
        // unchecked, so it relies on fail not returning.
        const auto *list = parents->if_array();
        if (!list)
            r.fail("directParentIds", "an array");
        // Set before the loop, so an empty array gives an empty list and not none.
        auto &ids = configuration.directParentIds.emplace();
        for (const auto &id : *list)
            ids.append(JsonReader::textForm(id));
    }
    configuration.widgetConfiguration = r.record<WidgetConfiguration>("widgetConfiguration");
    return configuration;
}

// Parent ids are written as texts, whatever kind they had when read.
boost::json::object ConfigurationModel::toJson() const
{
    return JsonWriter(8)
        .add("customFieldId", customFieldId)
        .add("isMultiple", isMultiple)
        .add("hasUserInputDependency", hasUserInputDependency)
        .add("isAutoSelectAllResults", isAutoSelectAllResults)
        .add("isAutoSelectUniqueResult", isAutoSelectUniqueResult)
        .add("logLevel", logLevel)
        .add("directParentIds",
             directParentIds ? boost::json::value(JsonWriter::array(*directParentIds)) : boost::json::value())
        .add("widgetConfiguration", widgetConfiguration)
        .take();
}

} // namespace model::element_connect
