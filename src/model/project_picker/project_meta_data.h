#pragma once

#include "model/avatar_urls.h"
#include "model/project_picker/issuetypes.h"

#include <QList>

namespace model::project_picker {

/// A project as offered by the create screen's project picker (type name "ProjectMetaData").
struct ProjectMetaData
{
    OptString id;
    OptString key;
    OptString name;
    std::optional<model::AvatarUrls> avatarUrls;
    /// No list when the answer does not list them.
    std::optional<QList<Issuetypes>> issuetypes;
    /// The group heading under which the picker shows the project.
    OptString label;

    static ProjectMetaData fromJson(const boost::json::value &json);
    /// The same project, its issue type list shared, under the given label.
    ProjectMetaData copyWith(const OptString &label = std::nullopt) const;
};

} // namespace model::project_picker
