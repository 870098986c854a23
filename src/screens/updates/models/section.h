#pragma once

#include "screens/updates/models/notes.h"
#include "screens/updates/models/section_icon.h"

#include <QColor>

#include <vector>

enum class SectionType { BugFix, Announcement, NewFeature };

/// "bug" and "bugFix" are BugFix, "announcement" Announcement, any other text NewFeature.
SectionType sectionTypeFromText(const QString &text);
/// The JSON word of a kind: "bugFix", "announcement" or "newFeature".
QString sectionTypeToText(SectionType type);

/// One titled group of release notes.
struct Section
{
    std::optional<QString> title;
    std::optional<std::vector<Notes>> notes;
    std::optional<SectionType> type;
    std::optional<SectionIcon> icon;
    std::optional<QColor> bgColor;

    static Section fromJson(const boost::json::value &value);
    /// "title", "notes" and "type" only when present; neither icon nor colour.
    boost::json::object toJson() const;
    bool operator==(const Section &) const = default;
};
