#include "model/boards/board_configuration.h"

#include "model/json_reader.h"

namespace model {

BoardConfiguration BoardConfiguration::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "BoardConfiguration");
    BoardConfiguration configuration;
    configuration.id = r.integer("id");
    configuration.name = r.text("name");
    configuration.self = r.text("self");
    configuration.location = r.anyValue("location");
    if (const auto *ranking = r.find("ranking"))
        configuration.rankCustomFieldId = JsonReader(*ranking, "BoardConfiguration.ranking").integer("rankCustomFieldId");
    if (const auto *filter = r.find("filter"))
        configuration.filterId = JsonReader(*filter, "BoardConfiguration.filter").asText("id");
    configuration.estimation = r.anyValue("estimation");
    return configuration;
}

} // namespace model
