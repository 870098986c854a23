/*
 * Reads plain texts out of field models so that query code can work on strings, taking an absent
 * or differently shaped value as empty instead of failing.
 */
#include "screens/advance_search_screen/bloc/field_values.h"

#include "core_widgets/fields/models/multi_select_field_model.h"

#include <boost/json/value.hpp>

namespace FieldValues {

namespace json = boost::json;

// Order and duplicates are kept, and entries of another shape are skipped: ["a", {"name": "b"},
// {"id": 1}] gives a, b.
QStringList valuesOf(const FieldModelPtr &field)
{
    QStringList texts;
    if (!field)
        return texts;
    const ServerValue value = field->getServerValue();
    if (!value || !value->is_array())
        return texts;
    for (const json::value &entry : value->get_array()) {
        if (entry.is_string()) {
            texts << QString::fromUtf8(entry.get_string().data(), qsizetype(entry.get_string().size()));
        } else if (const auto *map = entry.if_object()) {
            if (const json::value *name = map->if_contains("name"); name && name->is_string())
                texts << QString::fromUtf8(name->get_string().data(), qsizetype(name->get_string().size()));
        }
    }
    return texts;
}

// A multi-select field without a string value gives an empty name, not its fieldId; SearchJql
// drops an extra criterion that has no name.
QString jqlNameOf(const MainFieldsInterface &field)
{
    if (const auto *select = dynamic_cast<const MultiSelectFieldModel *>(&field)) {
        if (select->value && select->value->is_string())
            return QString::fromUtf8(select->value->get_string().data(), qsizetype(select->value->get_string().size()));
        return {};
    }
    return field.fieldId;
}

QString capitalised(QString text)
{
    // Indexing the first character needs a non-empty text.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace FieldValues
