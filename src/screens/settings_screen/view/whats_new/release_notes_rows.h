#pragma once

#include "screens/updates/update_manager.h"

#include <QVariantList>
#include <QVariantMap>

/// What the what's-new page draws of the release notes, as QML reads it.
namespace release_notes_rows {

/// The most of a description a card shows before "Read More".
constexpr qsizetype kShortDescription = 100;

/// "v." and the version without its build number.
QString versionText(const Version &version);

/// One section's header: "title", "headerKey" (a theme colour) or
/// "headerHex" (the section's own colour), "titleKey" or "titleHex", "icon"
/// (an SVG document) and "notes" (the cards, see noteCard).
QVariantMap section(const Section &section);

/// One note's card and what its detail view needs: "title", "description",
/// "shortDescription" (as shown, escaped for a styled text), "readMore",
/// "imageUrl", "recordUrl", "isVideo", "hasMedia", "actionUrl", "actionText"
/// ("View" when the action has no text) and "hasAction".
QVariantMap noteCard(const Notes &note);

/// The sections of the notes in file order; none without notes or sections.
QVariantList sections(const std::optional<ReleaseNotes> &notes);

} // namespace release_notes_rows
