/*
 * Turns the server JSON of form fields into text entries for a map, or into the JSON value a
 * request carries. On the way to the map, empty values are dropped first, the field's kind then
 * picks a reader, and the reader's text goes through put(), which ignores empty text and keeps
 * keys unique. Helpers report "nothing usable" as nullopt or empty text, so such a field is simply
 * absent from the map. No state is kept between calls.
 */
#include "app_util/form_value_extraction.h"

#include "model/json_reader.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include <optional>

using model::JsonReader;

namespace {

const QString placeholder = QStringLiteral("Select a Value");

// Strings, numbers and booleans count as filled in here, even "", which put() drops later. An
// object whose sole member is "value" with the placeholder text is empty too; with a second member
// beside it, the object passes on to the reader of its kind.
bool isEmptyValue(const boost::json::value &value)
{
    if (value.is_null())
        return true;
    if (const auto *array = value.if_array())
        return array->empty();
    if (const auto *object = value.if_object()) {
        if (object->empty())
            return true;
        const boost::json::value *only = object->size() == 1 ? object->if_contains("value") : nullptr;
        return only && only->is_string() && JsonReader::toQString(only->get_string()) == placeholder;
    }
    return false;
}

std::optional<QString> extractIdFromServerValue(const boost::json::value &value)
{
    if (const auto *text = value.if_string()) {
        if (text->empty())
            return std::nullopt;
        return JsonReader::toQString(*text);
    }
    if (const auto *object = value.if_object()) {
        // Order matters: the first key that is present and not null wins, so {"id": "7", "value":
        // "Red"} is read by its id and "value" only serves objects without an id or key.
        for (const char *key : {"id", "key", "value", "accountId", "name"}) {
            const boost::json::value *entry = object->if_contains(key);
            if (entry && !entry->is_null())
                return JsonReader::textForm(*entry);
        }
        return std::nullopt;
    }
    if (value.is_number())
        return JsonReader::textForm(value);
    // Arrays and booleans have no id form.
    return std::nullopt;
}

QString nonEmpty(const std::optional<QString> &text)
{
    return text.value_or(QString());
}

QString extractMultiSelectValues(const boost::json::value &value)
{
    QStringList kept;
    if (const auto *array = value.if_array()) {
        // Elements without an id are skipped, so the joined text has no blank entries: ["a", null,
        // "", "b"] becomes "a,b". A lone object is read as a list of one, while a bare string or
        // number gives empty text.
        for (const boost::json::value &element : *array) {
            if (const QString id = nonEmpty(extractIdFromServerValue(element)); !id.isEmpty())
                kept << id;
        }
    } else if (value.is_object()) {
        if (const QString id = nonEmpty(extractIdFromServerValue(value)); !id.isEmpty())
            kept << id;
    }
    return kept.join(QLatin1Char(','));
}

QString extractLabelValues(const boost::json::value &value)
{
    const auto *array = value.if_array();
    if (!array)
        return QString();
    QStringList parts;
    for (const boost::json::value &element : *array) {
        // A "label" member takes precedence over the object's id; plain strings are taken as they
        // are, and other elements fall back to the id rules.
        const boost::json::value *label = element.is_object() ? element.get_object().if_contains("label") : nullptr;
        if (label)
            parts << JsonReader::textForm(*label);
        else if (element.is_string())
            parts << JsonReader::toQString(element.get_string());
        else if (const QString id = nonEmpty(extractIdFromServerValue(element)); !id.isEmpty())
            parts << id;
    }
    return parts.join(QLatin1Char(','));
}

/// A cascade level's "value" that was really chosen: present, not empty, not the placeholder.
bool isChosen(const boost::json::object &level)
{
    const boost::json::value *value = level.if_contains("value");
    if (!value || value->is_null())
        return false;
    // The comparison ignores case, unlike the one in isEmptyValue().
    const QString text = JsonReader::textForm(*value);
    return !text.isEmpty() && text.compare(placeholder, Qt::CaseInsensitive) != 0;
}

void put(FormValueExtraction::FieldValueMap &map, const QString &key, const QString &text)
{
    if (text.isEmpty())
        return;
    // A repeated key takes the newer text but keeps its first position, which preserves the
    // fields' order. Empty text returned above, so it never erases an earlier entry.
    for (auto &entry : map) {
        if (entry.first == key) {
            entry.second = text;
            return;
        }
    }
    map.append({key, text});
}

} // namespace

FormValueExtraction::FieldValueMap
FormValueExtraction::buildFieldValueMapFromFieldsSection(const QList<FormFieldValue> &fields)
{
    FieldValueMap map;
    for (const FormFieldValue &field : fields) {
        const boost::json::value &value = field.serverValue;
        if (isEmptyValue(value))
            continue;
        const QString &id = field.fieldId;
        switch (field.kind) {
        case FormFieldValue::Kind::select:
            put(map, id, nonEmpty(extractIdFromServerValue(value)));
            break;
        case FormFieldValue::Kind::multiSelect:
            put(map, id, extractMultiSelectValues(value));
            break;
        case FormFieldValue::Kind::multiLevelCascade:
            if (const auto *levels = value.if_array()) {
                for (std::size_t level = 0; level < levels->size(); ++level) {
                    // The suffix is the level's index in the array: three levels of field "f" go
                    // under "f", "f:1" and "f:2". An empty level is left out without renumbering
                    // the deeper ones.
                    const QString key = level == 0 ? id : id + QLatin1Char(':') + QString::number(level);
                    put(map, key, nonEmpty(extractIdFromServerValue((*levels)[level])));
                }
            }
            break;
        case FormFieldValue::Kind::dateTime:
        case FormFieldValue::Kind::text:
            put(map, id, JsonReader::textForm(value));
            break;
        case FormFieldValue::Kind::cascade:
            if (const auto *parent = value.if_object()) {
                // Parent and child are tested separately because an unchosen level may still carry
                // an id, which would otherwise be sent as a choice.
                if (isChosen(*parent))
                    put(map, id, nonEmpty(extractIdFromServerValue(value)));
                const boost::json::value *child = parent->if_contains("child");
                if (child && child->is_object() && isChosen(child->get_object()))
                    put(map, id + QStringLiteral(":1"), nonEmpty(extractIdFromServerValue(*child)));
            }
            break;
        case FormFieldValue::Kind::other:
            put(map, id, field.isLabelField ? extractLabelValues(value) : nonEmpty(extractIdFromServerValue(value)));
            break;
        }
    }
    return map;
}

boost::json::value FormValueExtraction::getOtherSeverValueData(const FormFieldValue &field)
{
    const boost::json::value &value = field.serverValue;
    // Only string values of numeric text fields are converted; everything else goes out unchanged.
    if (field.kind != FormFieldValue::Kind::text || !(field.isNumber || field.isFloat) || !value.is_string())
        return value;
    const QString text = JsonReader::toQString(value.get_string());
    bool ok = false;
    // The float flag wins when both flags are set. With only isNumber, "12" becomes the integer
    // 12, while "1.5" does not parse as an integer and stays the original string.
    if (field.isFloat) {
        const double number = text.toDouble(&ok);
        return ok ? boost::json::value(number) : value;
    }
    const qint64 number = text.toLongLong(&ok);
    return ok ? boost::json::value(number) : value;
}
