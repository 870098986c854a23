#include "model/boards/sprint.h"

#include "model/json_reader.h"

namespace model {

Sprint Sprint::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "Sprint");
    Sprint sprint;
    sprint.id = r.integer("id");
    sprint.self = r.text("self");
    sprint.state = r.text("state");
    sprint.name = r.text("name");
    sprint.startDate = r.text("startDate");
    sprint.endDate = r.text("endDate");
    sprint.completeDate = r.text("completeDate");
    sprint.goal = r.text("goal");
    sprint.originBoardId = r.integer("originBoardId");
    return sprint;
}

} // namespace model
