/*
 * Builds records and reads entries from the JSON object that maps and records both keep in
 * `value`.
 */
#include "core_widgets/fields/functions/picker_item.h"

PickerItem PickerItem::record(QString kind, boost::json::object properties)
{
    // The kind must not be empty, or the item would count as a plain map.
    PickerItem item{boost::json::value(std::move(properties))};
    item.recordKind = std::move(kind);
    return item;
}

const boost::json::value *PickerItem::entry(std::string_view key) const
{
    // The pointer leads into `value`, so it holds only until that object is changed or destroyed.
    return value.is_object() ? value.get_object().if_contains(key) : nullptr;
}

QString PickerItem::text(std::string_view key) const
{
    const boost::json::value *found = entry(key);
    if (!found || !found->is_string())
        return {};
    return QString::fromUtf8(found->get_string().data(), qsizetype(found->get_string().size()));
}
