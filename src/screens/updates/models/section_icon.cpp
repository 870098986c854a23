#include "screens/updates/models/section_icon.h"

#include "screens/updates/models/document_fields.h"

SectionIcon SectionIcon::fromJson(const boost::json::value &value)
{
    const DocumentFields fields(value, "SectionIcon");
    return {fields.requiredText("iconType"), fields.optionalText("iconUrl"), fields.optionalText("iconString")};
}
