/*
 * Builds the JSON value of a multiple choice from its chosen items. The selection is the source:
 * applyDefaults, select and removeAt change it, and setServerValue then derives the whole value
 * anew instead of patching the old one. elementFor decides per item what is sent, by value kind,
 * source and site kind, and gives none when the needed entry is missing. The small helpers pass
 * that none along, so such an item drops out of the value while it stays in the selection and
 * among the chips.
 */
#include "core_widgets/fields/configs/multi_select_value_rule.h"

#include "core_widgets/fields/functions/dynamic_item_builder.h"
#include "core_widgets/fields/functions/value_text.h"
#include "core_widgets/fields/models/multi_select_field_model.h"

#include "network/extensions/jql.h"

namespace json = boost::json;

namespace {

using V = FieldValueTypeEnum;
using Element = std::optional<json::value>;

// A present, non-null entry.
Element present(const PickerItem &item, std::string_view key)
{
    const json::value *found = item.entry(key);
    return found && !found->is_null() ? Element(*found) : std::nullopt;
}

Element asText(Element value)
{
    return value ? Element(json::value(ValueText::textOf(*value).toStdString())) : std::nullopt;
}

// Wraps a value in a one-key object. None stays none, so a missing name leaves the item out
// instead of sending a null name.
Element single(std::string_view key, Element value)
{
    return value ? Element(json::object{{key, std::move(*value)}}) : std::nullopt;
}

// Empty text counts as missing, which keeps blank ids out of the value.
Element text(const QString &value)
{
    return value.isEmpty() ? std::nullopt : Element(json::value(value.toStdString()));
}

Element nameOrUsername(const PickerItem &item)
{
    Element name = present(item, "name");
    return name ? name : present(item, "username");
}

// These kinds send one joined string instead of an array, unless the items come from the groups
// source.
bool isJoined(const MultiSelectFieldModel &model)
{
    return (model.valueType == V::VLinkValue || model.valueType == V::NFeedStandard)
        && model.apiType != FieldApiTypeEnum::GetGroups;
}

} // namespace

Element MultiSelectValueRule::elementFor(const MultiSelectFieldModel &model, const PickerItem &item, bool isCloud)
{
    const QString itemId = DynamicItemBuilder::checkTypeAndReturnId(item);
    // A model without a value kind lands in the default branch, as Reserved36 has no case here.
    switch (model.valueType.value_or(V::Reserved36)) {
    case V::ObjectTypeAttributeGroup:
        return present(item, "name");
    case V::ObjectTypeAttributeProject:
    case V::Organization:
        return present(item, "id");
    case V::ObjectTypeAttributeObjRef:
        return present(item, "objectKey");
    case V::ObjectTypeAttributeUser:
        return present(item, "key");
    case V::ObjectTypeAttribute:
    case V::CheckBox:
        return item.value;
    // Either entry may be missing: an item with just an id gives an object with just the id, and
    // an item with neither contributes nothing.
    case V::IssueKeyId: {
        json::object both;
        if (Element key = asText(present(item, "key")))
            both["key"] = *key;
        if (Element id = present(item, "id"))
            both["id"] = *id;
        return both.empty() ? Element() : Element(std::move(both));
    }
    case V::LinkedIssues:
        return asText(present(item, "key"));
    case V::SearchPageValue: {
        // The key is tested before quoting, since quoting an empty text would still add an
        // element.
        const Element key = asText(present(item, "key"));
        return key ? text(Jql::quote(ValueText::textOf(*key))) : std::nullopt;
    }
    case V::SelectType:
        return asText(present(item, "name"));
    case V::OrderBy: {
        const Element names = present(item, "clauseNames");
        // The emptiness test must come before front(), which is undefined on an empty array.
        if (!names || !names->is_array() || names->get_array().empty())
            return std::nullopt;
        return asText(names->get_array().front());
    }
    case V::Labels:
        // Labels are texts on every form; a chosen label map sends its text.
        return item.isMap() ? asText(present(item, "label")) : Element(item.value);
    case V::RequestParticipant:
        return single("name", nameOrUsername(item));
    case V::User:
        // Groups are tested before the site kind, so they go out by name on Cloud too.
        if (model.apiType == FieldApiTypeEnum::GetGroups)
            return single("name", present(item, "name"));
        if (isCloud)
            return single("accountId", text(itemId));
        return single("name", asText(nameOrUsername(item)));
    case V::UserAdvancedSearch:
        // Off Cloud no item of this kind contributes, and the value becomes an empty array.
        return isCloud ? text(itemId) : std::nullopt;
    case V::Insight:
        if (isCloud)
            return single("id", present(item, "id") ? present(item, "id") : text(itemId));
        // The object key is preferred to the plain key; whichever is found is sent under "key".
        for (const char *key : {"objectKey", "key"})
            if (Element found = present(item, key))
                return single("key", found);
        return single("key", text(itemId));
    case V::SearchStatus:
        return single("name", text(DynamicItemBuilder::checkTypeAndReturnName(item)));
    case V::otherFieldSearch:
        return asText(present(item, "value"));
    case V::NFeedStandard:
        return item.isText() ? Element(item.value) : asText(present(item, "id"));
    case V::VLinkValue:
        return asText(present(item, "key"));
    default:
        if (item.isText())
            return item.value;
        if (item.has("id"))
            return single("id", present(item, "id"));
        return single("id", text(itemId));
    }
}

void MultiSelectValueRule::setServerValue(MultiSelectFieldModel &model, bool isCloud)
{
    // Both forms are filled in one pass, and the value kind picks one at the end.
    json::array elements;
    QStringList parts;
    for (const PickerItem &item : model.selection) {
        Element element = elementFor(model, item, isCloud);
        if (!element)
            continue;
        // The text has to be taken first, because the next line moves the element away.
        parts << ValueText::textOf(*element);
        elements.push_back(std::move(*element));
    }
    // Keys A-1 and A-2 become "A-1,A-2" for VLinkValue, while ids 10 and 20 become "10, 20" for
    // NFeedStandard. With nothing chosen the joined form is an empty string and the other form an
    // empty array, not null.
    if (isJoined(model)) {
        const QString separator = model.valueType == V::VLinkValue ? QStringLiteral(",") : QStringLiteral(", ");
        model.setServerValue(json::value(parts.join(separator).toStdString()));
    } else {
        model.setServerValue(json::value(std::move(elements)));
    }
    model.isUpdated = true;
}

void MultiSelectValueRule::applyDefaults(MultiSelectFieldModel &model)
{
    // An existing selection wins over the defaults. Nothing is valued here; start does that
    // afterwards.
    if (!model.defaultValues || model.defaultValues->empty() || !model.selection.empty())
        return;
    // With no local list to match against, the defaults themselves become the selection.
    if (!model.isLocalSearch || model.items.empty()) {
        for (const json::value &value : *model.defaultValues)
            model.selection.emplace_back(value);
        return;
    }
    const bool byText = model.valueType == V::userNFeed || model.valueType == V::NFeedStandard
        || model.valueType == V::NFeedString;
    // The options drive the outer loop, so the selection follows their order and holds the option,
    // not the default: options a, b, c with defaults c, a select a, c. A default that matches no
    // option is dropped.
    for (const json::value &option : model.items) {
        if (byText && !option.is_string())
            continue;
        for (const json::value &wanted : *model.defaultValues) {
            // Maps are matched by their "self" entry alone, and an item without one matches
            // nothing. The entry pointers are read inside the one expression that keeps the
            // temporary items alive.
            const bool match = byText ? option == wanted
                                      : (PickerItem(option).entry("self")
                                         && PickerItem(wanted).entry("self")
                                         && *PickerItem(option).entry("self") == *PickerItem(wanted).entry("self"));
            if (match)
                model.selection.emplace_back(option);
        }
    }
}

void MultiSelectValueRule::start(MultiSelectFieldModel &model, bool isCloud)
{
    applyDefaults(model);
    // With nothing chosen, the model's value and its isUpdated mark stay as they were.
    if (!model.selection.empty())
        setServerValue(model, isCloud);
}

void MultiSelectValueRule::select(MultiSelectFieldModel &model, std::vector<PickerItem> selection, bool isCloud)
{
    model.selection = std::move(selection);
    setServerValue(model, isCloud);
    // The listener runs last, so it finds the new value already in the model.
    if (model.onSelectionChanged)
        model.onSelectionChanged(model.selection);
}

void MultiSelectValueRule::removeAt(MultiSelectFieldModel &model, size_t index, bool isCloud)
{
    // An index past the end changes nothing and does not call the listener.
    if (index >= model.selection.size())
        return;
    model.selection.erase(model.selection.begin() + qsizetype(index));
    setServerValue(model, isCloud);
    if (model.onSelectionChanged)
        model.onSelectionChanged(model.selection);
}

std::vector<SelectionChip> MultiSelectValueRule::chips(const MultiSelectFieldModel &model, const QString &baseUrl)
{
    std::vector<SelectionChip> made;
    // One chip per selected item in the same order, also for items that contribute no element, so
    // a chip's position is the index removeAt expects.
    for (const PickerItem &item : model.selection) {
        const QString shown = model.apiType == FieldApiTypeEnum::GetCustomUser
            ? DynamicItemBuilder::checkTypeAndReturnDisplayName(item).value_or(QString())
            : DynamicItemBuilder::checkTypeAndReturnName(item);
        made.push_back({DynamicItemBuilder::getImageURL(item, baseUrl), shown});
    }
    return made;
}
