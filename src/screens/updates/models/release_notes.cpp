#include "screens/updates/models/release_notes.h"

#include "screens/updates/models/document_fields.h"

ReleaseNotes ReleaseNotes::fromJson(const boost::json::value &value)
{
    const DocumentFields fields(value, "ReleaseNotes");
    ReleaseNotes notes{fields.requiredVersion("version"), fields.optionalText("url"), std::nullopt};
    if (const boost::json::array *sections = fields.optionalArray("sections")) {
        notes.sections.emplace();
        for (const boost::json::value &section : *sections)
            notes.sections->push_back(Section::fromJson(section));
    }
    return notes;
}
