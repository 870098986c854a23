#include "model/version_model.h"

#include "model/json_reader.h"

namespace model {

VersionModel VersionModel::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "VersionModel");
    VersionModel version;
    version.id = r.asText("id");
    version.name = r.text("name");
    version.description = r.text("description");
    version.archived = r.flag("archived");
    version.released = r.flag("released");
    version.startDate = r.text("startDate");
    version.releaseDate = r.text("releaseDate");
    version.overdue = r.flag("overdue");
    version.projectId = r.asText("projectId");
    return version;
}

} // namespace model
