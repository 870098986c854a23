/*
 * Turns the release notes into the nested maps and lists that QML reads. Data runs from sections()
 * through section() to noteCard(), and section() adds header colours and an SVG icon chosen by the
 * section's type. No state is kept between calls. Absent optional values become empty strings,
 * false flags or empty lists, so a map has the same keys whatever the notes hold.
 */
#include "screens/settings_screen/view/whats_new/release_notes_rows.h"

namespace release_notes_rows {

namespace {

// The type's badge: a filled circle of its colour with a white drawing.
QString typeIcon(const char *color, const char *drawing)
{
    // Both arguments go into the SVG unescaped, so they must already be valid there. The shapes
    // inherit the group's white stroke and lack of fill, and need only coordinates within the 24
    // by 24 box.
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">"
                          "<circle cx=\"12\" cy=\"12\" r=\"12\" fill=\"")
           + QLatin1String(color)
           + QStringLiteral("\"/><g fill=\"none\" stroke=\"#ffffff\" stroke-width=\"1.8\" stroke-linecap=\"round\" "
                            "stroke-linejoin=\"round\">")
           + QLatin1String(drawing) + QStringLiteral("</g></svg>");
}

QString iconOf(std::optional<SectionType> type)
{
    // A section without a type counts as a bug fix. That case leaves the switch for the return
    // below it, which also serves a value outside the listed ones.
    switch (type.value_or(SectionType::BugFix)) {
    case SectionType::NewFeature:
        return typeIcon("#2F81BB", "<path d=\"M12 6l1.8 3.7 4 .6-2.9 2.8.7 4-3.6-1.9-3.6 1.9.7-4-2.9-2.8 4-.6z\"/>");
    case SectionType::Announcement:
        return typeIcon("#66BB6A", "<path d=\"M6 10v4h2l5 3V7l-5 3zM16 9.5a3 3 0 0 1 0 5\"/>");
    case SectionType::BugFix:
        break;
    }
    return typeIcon("#FFA500", "<rect x=\"9\" y=\"8\" width=\"6\" height=\"9\" rx=\"3\"/>"
                               "<path d=\"M12 8v9M7 11h2M15 11h2M7 15h2M15 15h2M10 6l1 2M14 6l-1 2\"/>");
}

QString headerKeyOf(std::optional<SectionType> type)
{
    // The same fallback as in iconOf(), so that an untyped section gets a matching icon and
    // header.
    switch (type.value_or(SectionType::BugFix)) {
    case SectionType::NewFeature:
        return QStringLiteral("SelectedChip");
    case SectionType::Announcement:
        return QStringLiteral("AnnouncementsSectionBg");
    case SectionType::BugFix:
        break;
    }
    return QStringLiteral("LightOrange");
}

} // namespace

QString versionText(const Version &version)
{
    return QStringLiteral("v.") + version.toStringWithNoBuildNumber();
}

QVariantMap noteCard(const Notes &note)
{
    const QString description = note.description.value_or(QString());
    // Strictly longer: a description of exactly 100 characters is shown whole without "Read More",
    // while one of 101 shows its first 100.
    const bool readMore = description.size() > kShortDescription;
    // Cut from the raw text, before escaping, so that an entity is never split in two. Below,
    // escaping comes before the line breaks are replaced, or the inserted break tags would be
    // escaped too.
    const QString shown = readMore ? description.left(kShortDescription) : description;
    const QString imageUrl = note.imageUrl.value_or(QString());
    const QString recordUrl = note.recordUrl.value_or(QString());
    QString actionText;
    if (note.action)
        actionText = note.action->text.value_or(QStringLiteral("View"));
    // The media flags test whether an address is present. A note with both a recording and an
    // image counts as a video and still carries its image address.
    return {
        {QStringLiteral("title"), note.title.value_or(QString())},
        {QStringLiteral("description"), description},
        {QStringLiteral("shortDescription"), shown.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"))},
        {QStringLiteral("readMore"), readMore},
        {QStringLiteral("imageUrl"), imageUrl},
        {QStringLiteral("recordUrl"), recordUrl},
        {QStringLiteral("isVideo"), note.recordUrl.has_value()},
        {QStringLiteral("hasMedia"), note.recordUrl.has_value() || note.imageUrl.has_value()},
        {QStringLiteral("hasAction"), note.action.has_value()},
        {QStringLiteral("actionUrl"), note.action ? note.action->url : QString()},
        {QStringLiteral("actionText"), actionText},
    };
}

QVariantMap section(const Section &section)
{
    QVariantList notes;
    if (section.notes) {
        for (const Notes &note : *section.notes)
            notes.append(noteCard(note));
    }
    // An absent or invalid colour falls back to the theme keys. Of each key and hex pair exactly
    // one is filled: a pure red section gives the headerHex "#ff0000" and an empty headerKey.
    const bool ownColor = section.bgColor.has_value() && section.bgColor->isValid();
    return {
        {QStringLiteral("title"), section.title.value_or(QString())},
        {QStringLiteral("headerKey"), ownColor ? QString() : headerKeyOf(section.type)},
        {QStringLiteral("headerHex"), ownColor ? section.bgColor->name() : QString()},
        {QStringLiteral("titleKey"), ownColor ? QString() : QStringLiteral("GrayText")},
        // The title's colour on a header of the section's own colour.
        {QStringLiteral("titleHex"), ownColor ? QStringLiteral("#4c6166") : QString()},
        {QStringLiteral("icon"), iconOf(section.type)},
        {QStringLiteral("notes"), notes},
    };
}

QVariantList sections(const std::optional<ReleaseNotes> &notes)
{
    QVariantList rows;
    if (!notes || !notes->sections)
        return rows;
    // A section without notes still gets a row, so a row's index equals its section's index in the
    // notes.
    for (const Section &entry : *notes->sections)
        rows.append(section(entry));
    return rows;
}

} // namespace release_notes_rows
