/*
 * Reads, writes, copies and hashes a project type for the filter. Equality and hash rest on the
 * key alone, so a change of selection leaves a type equal to its former self.
 */
#include "model/project_type.h"

#include "model/json_reader.h"
#include "model/json_writer.h"
#include "model/props_hash.h"

namespace model {

ProjectType ProjectType::fromJson(const boost::json::value &json)
{
    const JsonReader r(json, "ProjectType");
    ProjectType type;
    type.key = r.text("key");
    type.formattedKey = r.text("formattedKey");
    type.descriptionI18nKey = r.text("descriptionI18nKey");
    type.icon = r.text("icon");
    type.color = r.text("color");
    // Set here and not read, and toJson leaves it out, so a written and reread type is selected
    // again.
    type.isSelected = true;
    return type;
}

boost::json::object ProjectType::toJson() const
{
    return JsonWriter(5)
        .add("key", key)
        .add("formattedKey", formattedKey)
        .add("descriptionI18nKey", descriptionI18nKey)
        .add("icon", icon)
        .add("color", color)
        .take();
}

ProjectType ProjectType::copyWith(OptBool isSelected) const
{
    ProjectType copy(*this);
    // Passing false deselects; passing nothing gives a plain copy.
    if (isSelected)
        copy.isSelected = isSelected;
    return copy;
}

std::size_t qHash(const ProjectType &type, std::size_t seed)
{
    return propsHash(seed, type.key);
}

} // namespace model
