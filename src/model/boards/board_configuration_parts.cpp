/*
 * Reads the small nested records of a board configuration. Several keys are read without being
 * stored, purely to check their kinds.
 */
#include "model/boards/board_configuration_parts.h"

#include "model/json_reader.h"

namespace model {

BoardConfigurationLocation BoardConfigurationLocation::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "BoardConfigurationLocation");
    // Neither self nor type has a member to go to.
    r.text("self");
    r.text("type");
    // Members are filled by position; all three are texts, so a swapped order would compile and
    // mix them up.
    return BoardConfigurationLocation{r.text("id"), r.text("key"), r.text("name")};
}

BoardConfigurationRanking BoardConfigurationRanking::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "BoardConfigurationRanking");
    return BoardConfigurationRanking{r.integer("rankCustomFieldId")};
}

BoardConfigurationFilter BoardConfigurationFilter::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "BoardConfigurationFilter");
    r.text("self");
    return BoardConfigurationFilter{r.text("id")};
}

EstimationField EstimationField::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "EstimationField");
    return EstimationField{r.text("displayName"), r.text("fieldId")};
}

Estimation Estimation::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Estimation");
    r.text("type");
    r.record<EstimationField>("field");
    // The type has no members, so a caller learns just that an estimation was there and readable.
    return Estimation{};
}

} // namespace model
