#include "screens/updates/models/release_notes.h"

#include "screens/updates/models/document_fields.h"
#include "screens/updates/models/document_writing.h"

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

boost::json::object ReleaseNotes::toJson() const
{
    boost::json::object map{{"version", DocumentWriting::textOrNull(version.toString())}};
    if (sections) {
        boost::json::array written;
        for (const Section &section : *sections)
            written.push_back(section.toJson());
        map["sections"] = std::move(written);
    }
    map["url"] = DocumentWriting::textOrNull(url);
    return map;
}
