/*
 * Turns one picked option into the JSON value of a single choice. pick is the way in from the
 * view: it stores the shown text and icon, stores the result of serverValueFor, then calls the
 * listeners. serverValueFor sends plain text and integers straight out as text and splits the rest
 * into maps and records. The two branches switch on the same value kinds but differ in which ones
 * they handle, so a change to one kind may be needed in both. They share textValue for the string
 * kinds.
 */
#include "core_widgets/fields/configs/select_value_rule.h"

#include "core_widgets/fields/functions/dynamic_item_builder.h"
#include "core_widgets/fields/functions/value_text.h"
#include "core_widgets/fields/models/select_field_model.h"

namespace json = boost::json;

namespace {

using V = FieldValueTypeEnum;

// A missing entry becomes JSON null, so the key built around it is still sent, as in {"id": null}.
json::value entryOrNull(const PickerItem &item, std::string_view key)
{
    const json::value *found = item.entry(key);
    return found ? *found : json::value(nullptr);
}

// The result is a JSON string whatever type the entry has, unlike entryOrNull, which keeps the
// entry's type.
json::value textOfEntry(const PickerItem &item, std::string_view key)
{
    return json::value(ValueText::textOf(item.entry(key)).toStdString());
}

json::value single(std::string_view key, json::value value)
{
    return json::object{{key, std::move(value)}};
}

// The first icon URL of a request type, largest first.
json::value requestTypeIcon(const PickerItem &map)
{
    // Walks icon, _links, iconUrls and checks for an object at each step, so a partly filled icon
    // ends in the fallback below.
    const json::value *urls = nullptr;
    if (const auto *icon = map.entry("icon"); icon && icon->is_object())
        if (const auto *links = icon->get_object().if_contains("_links"); links && links->is_object())
            urls = links->get_object().if_contains("iconUrls");
    // With just the 24x24 and 16x16 sizes present, the 24x24 URL is taken.
    if (urls && urls->is_object())
        for (const char *size : {"48x48", "24x24", "16x16"})
            if (const auto *url = urls->get_object().if_contains(size))
                return json::value(ValueText::textOf(*url).toStdString());
    // This is the text "null", not a JSON null, so the icon is a string in either case.
    return json::value("null");
}

// Cascade fields store the picked option whole, where other fields store its id alone. This
// applies to maps without a more specific value kind.
bool keepsWholeOption(const SelectFieldModel &model)
{
    return model.fieldType == FieldType::CascadeField || model.fieldType == FieldType::MultiLevelCascade;
}

} // namespace

json::value SelectValueRule::serverValueFor(const SelectFieldModel &model, const PickerItem &item, bool isCloud)
{
    // Decided before the value kind is looked at: an option 42 is sent as "42" even for
    // IntegerValue. A record is kept out of this shortcut whatever its value holds.
    if (!item.isRecord() && (item.value.is_string() || item.value.is_int64() || item.value.is_uint64()))
        return json::value(ValueText::textOf(item.value).toStdString());
    // Whatever is not a map takes the record path, not just items marked as records.
    return item.isMap() ? fromMap(model, item, isCloud) : fromRecord(model, item, isCloud);
}

json::value SelectValueRule::textValue(const SelectFieldModel &model, const PickerItem &item, bool isCloud)
{
    // The source decides first for teams and accounts, before the id is examined.
    if (model.apiType == FieldApiTypeEnum::GetTeams)
        return textOfEntry(item, "name");
    if (model.apiType == FieldApiTypeEnum::GetAccounts)
        return textOfEntry(item, "id");
    // An id such as "customfield_10010" names a field, so the name is sent in its place; an id
    // such as "10010" is sent itself.
    const bool idIsField = ValueText::textOf(item.entry("id")).contains(QLatin1String("customfield"));
    if (item.isRecord())
        return idIsField ? textOfEntry(item, "name") : textOfEntry(item, "id");
    // A map's id keeps its JSON type here, while a record's id above is turned into text.
    if (!idIsField && item.has("id"))
        return entryOrNull(item, "id");
    // Reached by maps with no id or with a field id. An epic AB-1 gives {"key": "AB-1"} on Cloud
    // and plain "AB-1" elsewhere.
    if (model.apiType == FieldApiTypeEnum::GetEpics)
        return isCloud ? single("key", textOfEntry(item, "key")) : textOfEntry(item, "key");
    return textOfEntry(item, "name");
}

json::value SelectValueRule::fromMap(const SelectFieldModel &model, const PickerItem &map, bool isCloud)
{
    // The fallback for a missing value kind and for kinds without a case of their own.
    const auto byId = [&] {
        return keepsWholeOption(model) ? map.value : single("id", entryOrNull(map, "id"));
    };
    if (!model.valueType)
        return byId();
    switch (*model.valueType) {
    case V::VLinkValue:
        return textOfEntry(map, "key");
    case V::StringValue:
    case V::NFeedString:
        return textValue(model, map, isCloud);
    // The id is passed on with its own type; nothing converts it to a number.
    case V::IntegerValue:
        return entryOrNull(map, "id");
    case V::User:
        // Groups have no accountId to send, so they go by name on Cloud as well.
        if (model.apiType == FieldApiTypeEnum::GetGroups || !isCloud)
            return single("name", entryOrNull(map, "name"));
        return single("accountId", entryOrNull(map, "accountId"));
    case V::TempoUser:
        // Off Cloud the "key" entry travels under "name"; the map's own name is not used.
        return isCloud ? single("accountId", entryOrNull(map, "accountId")) : single("name", entryOrNull(map, "key"));
    // This kind expects a list, so the single pick is wrapped in an array of one.
    case V::People:
        return json::array{isCloud ? single("accountId", entryOrNull(map, "accountId"))
                                   : single("name", entryOrNull(map, "name"))};
    case V::Insight:
        return isCloud ? single("id", entryOrNull(map, "id")) : single("key", entryOrNull(map, "objectKey"));
    case V::CustomerRequest:
        return textOfEntry(map, isCloud ? "accountId" : "name");
    case V::NFeedStandard:
    case V::ElementConnect:
        return json::array{entryOrNull(map, "id")};
    // Sends the id alone even when the field is a cascade, which byId would store whole.
    case V::NFeedMultiLevel:
        return single("id", entryOrNull(map, "id"));
    case V::IssuesLinks:
        return entryOrNull(map, "key");
    // The entry is read as "inWard" but sent as "inward"; the two spellings must stay apart.
    case V::LinkedIssues:
        // The form carries its link directions as maps; the direction must travel with the id.
        return json::object{{"id", textOfEntry(map, "id")}, {"inward", entryOrNull(map, "inWard")}};
    case V::IssueKeyId:
        return single("key", entryOrNull(map, "key"));
    case V::LinkIssueType:
        return json::object{{"id", entryOrNull(map, "id")}, {"name", entryOrNull(map, "name")}};
    // The three ids and the description go out as strings, whatever type the map holds.
    case V::RequestType:
        return json::object{{"serviceDeskId", textOfEntry(map, "serviceDeskId")},
                            {"requestTypeId", textOfEntry(map, "id")},
                            {"issueTypeId", textOfEntry(map, "issueTypeId")},
                            {"icon", requestTypeIcon(map)},
                            {"description", textOfEntry(map, "description")}};
    case V::ObjectTypeAttributeGroup:
        return textOfEntry(map, "name");
    case V::ObjectTypeAttributeStatus:
    case V::ObjectTypeAttributeProject:
        return textOfEntry(map, "id");
    default:
        return byId();
    }
}

json::value SelectValueRule::fromRecord(const SelectFieldModel &model, const PickerItem &record, bool isCloud)
{
    // Unlike its namesake in fromMap, this one has no exception for cascade fields.
    const auto byId = [&] { return single("id", entryOrNull(record, "id")); };
    if (!model.valueType)
        return byId();
    switch (*model.valueType) {
    case V::VLinkValue:
    case V::IssuesLinks:
        return entryOrNull(record, "key");
    case V::StringValue:
    case V::NFeedString:
        return textValue(model, record, isCloud);
    case V::IntegerValue:
        return entryOrNull(record, "id");
    case V::User:
        return isCloud ? single("accountId", entryOrNull(record, "accountId"))
                       : single("name", entryOrNull(record, "name"));
    case V::TempoUser:
        return isCloud ? single("accountId", entryOrNull(record, "accountId"))
                       : single("name", entryOrNull(record, "key"));
    case V::Insight:
        return isCloud ? single("id", entryOrNull(record, "id")) : single("key", entryOrNull(record, "objectKey"));
    case V::CustomerRequest:
        return textOfEntry(record, isCloud ? "accountId" : "name");
    case V::NFeedStandard:
        return json::array{entryOrNull(record, "id")};
    case V::LinkedIssues:
        return json::object{{"id", textOfEntry(record, "id")}, {"inward", entryOrNull(record, "inWard")}};
    // Schema records are stored whole instead of being reduced to an id.
    case V::ObjectSchema:
    case V::ObjectType:
    case V::ObjectTypeAttribute:
        return record.value;
    case V::ObjectTypeAttributeObjRef:
        return entryOrNull(record, "objectKey");
    case V::ObjectTypeAttributeUser:
        return entryOrNull(record, "key");
    default:
        return byId();
    }
}

void SelectValueRule::pick(SelectFieldModel &model, const PickerItem &item, bool isCloud, const QString &baseUrl)
{
    // Users are shown by display name, which becomes empty text when the record has none.
    const bool isUser = item.recordKind == QLatin1String("JiraUser") || item.recordKind == QLatin1String("JiraTempoUser");
    const QString shown = isUser ? DynamicItemBuilder::checkTypeAndReturnDisplayName(item).value_or(QString())
                                 : DynamicItemBuilder::checkTypeAndReturnName(item);
    model.setDisplayValue(SelectFieldParam{shown, DynamicItemBuilder::getImageURL(item, baseUrl)});
    // Display text and value are both stored before any listener runs, so a listener that reads
    // the model sees the new pick.
    model.setServerValue(serverValueFor(model, item, isCloud));
    // This listener hears of plain text picks only, and gets them without an icon.
    if (model.onDisplayValueChanged && item.isText())
        model.onDisplayValueChanged(SelectFieldParam{ValueText::textOf(item.value), QString()});
    // The value is read back from the model, so the listener gets what was stored.
    if (model.onSetServerValue)
        model.onSetServerValue(model.getServerValue());
}
