#pragma once

#include "core_widgets/fields/skeletons/main_fields_interface.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

/// What the advanced search reads from its field models and hands to them.
namespace FieldValues {

/// The texts a field's value holds: its texts, and the "name" of its maps;
/// none for a field that is absent or holds no list.
QStringList valuesOf(const FieldModelPtr &field);
/// The JQL name an extra field was made with.
QString jqlNameOf(const MainFieldsInterface &field);
/// The text with its first character upper-cased.
QString capitalised(QString text);

/// The records as the sheets' options; a value the site left out is left out
/// here too (a null "disabled" would read as a disabled option).
template<typename T>
boost::json::array itemsOf(const QList<T> &records)
{
    boost::json::array items;
    for (const T &record : records) {
        boost::json::object item = record.toJson();
        for (auto it = item.begin(); it != item.end();)
            it = it->value().is_null() ? item.erase(it) : std::next(it);
        items.emplace_back(std::move(item));
    }
    return items;
}

} // namespace FieldValues
