/*
 * Reads the "projects" list of a create-meta answer, with each entry becoming a ProjectMetaData.
 */
#include "model/project_picker/projects_meta_data_model.h"

#include "model/json_reader.h"

namespace model::project_picker {

ProjectsMetaDataModel ProjectsMetaDataModel::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ProjectsMetaDataModel");
    return ProjectsMetaDataModel{r.optionalList<ProjectMetaData>("projects")};
}

} // namespace model::project_picker
