/*
 * Reads the texts, ids, icons and rows of a picker from items that may be plain text, maps or
 * records of a named kind. Each lookup tries a fixed list of entries, so the order of the keys
 * decides what the user sees. The name lookup falls back on the display name, and rowFor goes the
 * other way round: display name, name, then values. Images are chosen by record kind first, with
 * getImageURL as the general case. buildDynamicItemBuilder wraps rowFor in a callable that makes
 * one row per index.
 */
#include "core_widgets/fields/functions/dynamic_item_builder.h"

#include "core_widgets/fields/functions/html_text.h"
#include "core_widgets/fields/functions/value_text.h"

#include <QRegularExpression>

namespace {

// An entry as text: empty when absent or null.
QString entryText(const PickerItem &item, std::string_view key)
{
    const boost::json::value *found = item.entry(key);
    return found && !found->is_null() ? ValueText::textOf(*found) : QString();
}

// The text at a path of nested maps: empty when any step is missing.
QString pathText(const boost::json::value *from, std::initializer_list<std::string_view> path)
{
    // The pointer is tested before each step and once more after the loop, since the last lookup
    // may also find nothing.
    for (const std::string_view key : path) {
        if (!from || !from->is_object())
            return {};
        from = from->get_object().if_contains(key);
    }
    return from && !from->is_null() ? ValueText::textOf(*from) : QString();
}

QString avatar48(const PickerItem &item)
{
    return pathText(item.entry("avatarUrls"), {"48x48"});
}

QString objectTypeIcon(const PickerItem &item)
{
    return pathText(item.entry("objectType"), {"icon", "url48"});
}

bool isKind(const PickerItem &item, const char *kind)
{
    return item.recordKind == QLatin1String(kind);
}

} // namespace

QString DynamicItemBuilder::checkTypeAndReturnName(const PickerItem &item, bool isLinkedIssue)
{
    // Plain text is returned as it stands, without the markup cleanup at the end.
    if (item.isText())
        return ValueText::textOf(item.value);
    QString raw;
    if (item.isMap())
        raw = getValue(item, isLinkedIssue);
    else if (isKind(item, "AttributeEntrie"))
        raw = entryText(item, "displayValue");
    else
        raw = entryText(item, "name");
    // The display name is tried next, then a map's key and summary: AB-1 and Fix give "AB-1 -
    // Fix". If all fail, the result is empty.
    if (raw.isEmpty()) {
        if (const auto display = checkTypeAndReturnDisplayName(item); display && !display->isEmpty())
            raw = *display;
        else if (item.isMap() && item.has("key") && item.has("summaryText"))
            raw = entryText(item, "key") + QStringLiteral(" - ") + entryText(item, "summaryText");
        else
            raw.clear();
    }
    // Markup is removed before references are decoded. The other way round, an escaped angle
    // bracket could turn into markup and take text with it.
    return HtmlText::decodeReferences(HtmlText::textContent(raw));
}

std::optional<QString> DynamicItemBuilder::checkTypeAndReturnDisplayName(const PickerItem &item)
{
    if (item.isText())
        return ValueText::textOf(item.value);
    if (item.isMap()) {
        // Once a displayName entry is reported, the other keys are not tried, even if its text is
        // empty. The keys below are skipped when null.
        if (item.has("displayName"))
            return entryText(item, "displayName");
        for (const char *key : {"name", "value", "label"})
            if (const auto *found = item.entry(key); found && !found->is_null())
                return ValueText::textOf(*found);
        return std::nullopt;
    }
    for (const char *key : {"displayName", "name"})
        if (const auto *found = item.entry(key); found && !found->is_null())
            return ValueText::textOf(*found);
    // None means that no usable entry exists, which callers can tell from an entry with empty
    // text.
    return std::nullopt;
}

std::optional<QString> DynamicItemBuilder::checkTypeAndReturnValues(const PickerItem &item)
{
    if (item.isText())
        return ValueText::textOf(item.value);
    if (item.isMap()) {
        const boost::json::value *values = item.entry("values");
        // A map without "values" is described by its id, while one with an empty list has no text
        // at all.
        if (!values) {
            const boost::json::value *id = item.entry("id");
            return id && !id->is_null() ? std::optional(ValueText::textOf(*id)) : std::nullopt;
        }
        if (!values->is_array() || values->get_array().empty())
            return std::nullopt;
        QString first = ValueText::textOf(values->get_array().front());
        // Each tag or reference becomes a space, so the words on both sides stay apart. References
        // are not decoded here. The pattern is static so that it is compiled once, not per row.
        static const QRegularExpression tagsAndReferences(QStringLiteral("<[^>]*>|&[^;]*;"));
        return first.replace(tagsAndReferences, QStringLiteral(" "));
    }
    return checkTypeAndReturnDisplayName(item);
}

QString DynamicItemBuilder::checkTypeAndReturnId(const PickerItem &item)
{
    // For a map this need not be its "id" entry: see the key order in getReturnedValue.
    return item.isMap() ? getReturnedValue(item) : entryText(item, "id");
}

QString DynamicItemBuilder::getReturnedValue(const PickerItem &map)
{
    // The first key present wins and "id" comes last: a map with name Ann and id 7 gives "Ann".
    for (const char *key : {"name", "accountId", "objectKey", "label", "key"})
        if (map.has(key))
            return entryText(map, key);
    return entryText(map, "id");
}

QString DynamicItemBuilder::getValue(const PickerItem &map, bool isLinkedIssue)
{
    const QString dash = QStringLiteral("- ");
    // Checked ahead of the name, so a linked issue shows its key and summary even when it also has
    // a name.
    if (isLinkedIssue && map.has("key") && map.has("summaryText"))
        return entryText(map, "key") + dash + entryText(map, "summaryText");
    if (map.has("name"))
        return entryText(map, "name");
    if (map.has("viewTemplate"))
        return getViewTemplate(map);
    for (const char *key : {"displayName", "value", "label"})
        if (map.has(key))
            return entryText(map, key);
    // The key leads the text, and summaryText is preferred when both summaries are present.
    if (map.has("summary") || map.has("summaryText"))
        return entryText(map, "key") + dash
            + (map.has("summaryText") ? entryText(map, "summaryText") : entryText(map, "summary"));
    return entryText(map, "key");
}

QString DynamicItemBuilder::getViewTemplate(const PickerItem &map)
{
    QString text = HtmlText::decodeReferences(HtmlText::textContent(entryText(map, "viewTemplate")));
    text.remove(QLatin1Char('\n'));
    // Shrinks a run of up to five spaces to one, a space per pass: 5, 4, 3, 2, 1. The count has to
    // go down; counting up from two would leave two of five spaces.
    for (int run = 5; run > 1; --run)
        text.replace(QString(run, QLatin1Char(' ')), QString(run - 1, QLatin1Char(' ')));
    return text;
}

QString DynamicItemBuilder::getImageURL(const std::optional<PickerItem> &item, const QString &baseUrl)
{
    if (!item)
        return {};
    if (item->isMap()) {
        // The first entry present decides, so a map with an empty iconUrl does not go on to its
        // avatars.
        if (item->has("iconUrl"))
            return entryText(*item, "iconUrl");
        if (item->has("avatarUrls"))
            return avatar48(*item);
        // The one entry joined to baseUrl; the others are returned as stored.
        if (item->has("img"))
            return baseUrl + entryText(*item, "img");
        if (const auto *icon = item->entry("icon"); icon && icon->is_object()) {
            const auto *links = icon->get_object().if_contains("_links");
            if (links && links->is_object() && links->get_object().contains("iconUrls"))
                return pathText(links, {"iconUrls", "48x48"});
        }
        return {};
    }
    if (item->isText())
        return HtmlText::firstImageSource(HtmlText::decodeReferences(ValueText::textOf(item->value)));
    if (!item->isRecord())
        return {};
    if (isKind(*item, "AssetObject") || isKind(*item, "ReferencedObject"))
        return objectTypeIcon(*item);
    if (isKind(*item, "JiraUser"))
        return avatar48(*item);
    // Other records use their own iconUrl and then the 48x48 avatar, which is empty when missing.
    if (item->has("iconUrl"))
        return entryText(*item, "iconUrl");
    return avatar48(*item);
}

QString DynamicItemBuilder::buildImageUrlBasedOnClassType(const std::optional<PickerItem> &item,
                                                          const QString &baseUrl)
{
    if (!item)
        return {};
    if (isKind(*item, "ProjectMetaData") || isKind(*item, "JiraUser"))
        return avatar48(*item);
    if (isKind(*item, "Issuetypes"))
        return entryText(*item, "iconUrl");
    // These kinds hold a single avatarUrl, an entry getImageURL does not read, so they must be
    // caught before the fallback.
    if (isKind(*item, "JiraTempoUser") || isKind(*item, "BitbucketRepo"))
        return entryText(*item, "avatarUrl");
    if (isKind(*item, "SchemaObjecttype"))
        return pathText(item->entry("icon"), {"url48"});
    if (isKind(*item, "AssetObject") || isKind(*item, "ReferencedObject"))
        return objectTypeIcon(*item);
    return getImageURL(item, baseUrl);
}

std::optional<PickerRow> DynamicItemBuilder::rowFor(const PickerItem &item, bool isLinkedIssue,
                                                    const QString &baseUrl)
{
    using Error = PickerRow::ErrorImage;
    const auto oneLine = [&](Error error) {
        QString label = checkTypeAndReturnName(item, isLinkedIssue);
        // Line breaks become spaces to keep the label on one line; asset rows keep theirs.
        label.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return PickerRow{label, buildImageUrlBasedOnClassType(item, baseUrl), error, 1, {}};
    };
    const auto assetRow = [&](QString icon) {
        return PickerRow{checkTypeAndReturnName(item, isLinkedIssue), std::move(icon), Error::DefaultItem, 3, {}};
    };
    if (isKind(item, "ProjectMetaData") || isKind(item, "VisibleFieldNames"))
        return oneLine(Error::ProjectsIcon);
    if (isKind(item, "Issuetypes"))
        return oneLine(Error::DefaultIssueType);
    if (isKind(item, "SchemaObjecttype"))
        return assetRow(pathText(item.entry("icon"), {"url48"}));
    if (isKind(item, "ObjectSchema") || isKind(item, "AttributeEntrie"))
        return assetRow(QString());
    if (isKind(item, "AssetObject") || isKind(item, "ReferencedObject"))
        return assetRow(objectTypeIcon(item));
    if (isKind(item, "BitbucketRepo"))
        return assetRow(buildImageUrlBasedOnClassType(item, baseUrl));
    if (item.isMap()) {
        const boost::json::value *disabled = item.entry("disabled");
        // A map gets a row only when "disabled" is absent or a real false. Any other value hides
        // it, the text "false" included.
        if (disabled && !(disabled->is_bool() && !disabled->get_bool()))
            return std::nullopt;
    }
    QString label = checkTypeAndReturnDisplayName(item).value_or(QString());
    // Each fallback runs only while the label is still empty. A label from the display name skips
    // the markup cleanup, one from the name lookup gets it.
    if (label.isEmpty())
        label = checkTypeAndReturnName(item, isLinkedIssue);
    if (label.isEmpty())
        label = checkTypeAndReturnValues(item).value_or(QString());
    return PickerRow{label, buildImageUrlBasedOnClassType(item, baseUrl), Error::ProjectsIcon, 3, {}};
}

DynamicItemBuilder::RowBuilder DynamicItemBuilder::buildDynamicItemBuilder(
    std::vector<PickerItem> items, std::function<void(const PickerItem &)> onTap, bool isLinkedIssue, QString baseUrl)
{
    // The callable owns its items, handler and URL, so it stays usable after the caller's copies
    // are gone.
    return [items = std::move(items), onTap = std::move(onTap), isLinkedIssue,
            baseUrl = std::move(baseUrl)](int index) -> std::optional<PickerRow> {
        // An index outside the list gives no row, the same answer as for a disabled map.
        if (index < 0 || size_t(index) >= items.size())
            return std::nullopt;
        auto row = rowFor(items[size_t(index)], isLinkedIssue, baseUrl);
        // The handler holds its own copy of the item, so a tap reports the full item and does not
        // depend on the builder still existing.
        if (row)
            row->onTap = [onTap, item = items[size_t(index)]] { onTap(item); };
        return row;
    };
}
