/*
 * Reads a board's configuration, keeping what columns and ranking need and requiring the columns.
 */
#include "model/boards/board_configuration.h"

#include "model/json_reader.h"

namespace model {

BoardConfiguration BoardConfiguration::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "BoardConfiguration");
    BoardConfiguration configuration;
    configuration.id = r.integer("id");
    configuration.name = r.text("name");
    // The results of self, filter and estimation are dropped; they are read just for their kinds.
    r.text("self");
    configuration.location = r.record<BoardConfigurationLocation>("location");
    configuration.ranking = r.record<BoardConfigurationRanking>("ranking");
    r.record<BoardConfigurationFilter>("filter");
    r.record<Estimation>("estimation");
    const auto columns = r.record<ColumnConfig>("columnConfig");
    // A board without columns is refused rather than shown empty. The dereference below relies on
    // fail not returning.
    if (!columns)
        r.fail("columnConfig", "an object");
    configuration.columnConfig = *columns;
    return configuration;
}

} // namespace model
