/*
 * Reads a project for the picker and makes labelled copies of it.
 */
#include "model/project_picker/project_meta_data.h"

#include "model/json_reader.h"

namespace model::project_picker {

ProjectMetaData ProjectMetaData::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ProjectMetaData");
    ProjectMetaData project;
    project.id = r.text("id");
    project.key = r.text("key");
    project.name = r.text("name");
    project.avatarUrls = r.record<model::AvatarUrls>("avatarUrls");
    // The label is not read from the answer; it stays unset until copyWith supplies one.
    project.issuetypes = r.optionalList<Issuetypes>("issuetypes");
    return project;
}

ProjectMetaData ProjectMetaData::copyWith(const OptString &label) const
{
    ProjectMetaData copy(*this);
    // An unset label keeps the old one, so this cannot remove a heading.
    if (label)
        copy.label = label;
    return copy;
}

} // namespace model::project_picker
