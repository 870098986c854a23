#include "screens/updates/models/release_notes_by_type.h"

#include "screens/updates/models/document_writing.h"
#include "screens/updates/models/platform_members.h"

ReleaseNotesByType ReleaseNotesByType::fromMap(const boost::json::value &value)
{
    ReleaseNotesByType notes;
    readPlatformMembers(DocumentFields(value, "releaseNotesByType"), notes, &ReleaseNotes::fromJson);
    return notes;
}

boost::json::object ReleaseNotesByType::toMap() const
{
    return DocumentWriting::platformMembers(*this, [](const ReleaseNotes &notes) { return notes.toJson(); }, true);
}

QString ReleaseNotesByType::toJson() const
{
    return DocumentWriting::jsonText(toMap());
}
