#pragma once

#include "model/project_picker/project_meta_data.h"

namespace model::project_picker {

/// The projects of a create-meta answer without fields.
struct ProjectsMetaDataModel
{
    std::optional<QList<ProjectMetaData>> projects;

    static ProjectsMetaDataModel fromJson(const boost::json::value &json);
};

} // namespace model::project_picker
