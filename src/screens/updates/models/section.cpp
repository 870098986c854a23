#include "screens/updates/models/section.h"

#include "app_util/color_helper.h"
#include "screens/updates/models/document_fields.h"
#include "screens/updates/models/document_writing.h"

SectionType sectionTypeFromText(const QString &text)
{
    if (text == QLatin1String("bug") || text == QLatin1String("bugFix"))
        return SectionType::BugFix;
    if (text == QLatin1String("announcement"))
        return SectionType::Announcement;
    return SectionType::NewFeature;
}

Section Section::fromJson(const boost::json::value &value)
{
    const DocumentFields fields(value, "Section");
    Section section;
    section.title = fields.optionalText("title");
    if (const boost::json::array *notes = fields.optionalArray("notes")) {
        section.notes.emplace();
        for (const boost::json::value &note : *notes)
            section.notes->push_back(Notes::fromJson(note));
    }
    if (const std::optional<QString> type = fields.optionalText("type"))
        section.type = sectionTypeFromText(*type);
    if (const boost::json::value *icon = fields.optionalObject("icon"))
        section.icon = SectionIcon::fromJson(*icon);
    if (const std::optional<QString> color = fields.optionalText("bgColor"))
        section.bgColor = ColorHelper::parseColor(*color);
    return section;
}

QString sectionTypeToText(SectionType type)
{
    switch (type) {
    case SectionType::BugFix:
        return QStringLiteral("bugFix");
    case SectionType::Announcement:
        return QStringLiteral("announcement");
    case SectionType::NewFeature:
        break;
    }
    return QStringLiteral("newFeature");
}

boost::json::object Section::toJson() const
{
    boost::json::object map{{"title", DocumentWriting::textOrNull(title)}};
    if (notes) {
        boost::json::array written;
        for (const Notes &entry : *notes)
            written.push_back(entry.toJson());
        map["notes"] = std::move(written);
    }
    if (type)
        map["type"] = DocumentWriting::textOrNull(sectionTypeToText(*type));
    return map;
}
