/*
 * Turns the form's attribute fields into a request body and a list of translated problems.
 * valuesOf reads one field into a list of {"value": ...} objects: an empty list means no value,
 * nullopt a number that does not read. buildBody runs it over the fields in their given order and
 * checks each result against the attribute's definition. A field then adds a problem, a body
 * member, or nothing when there is nothing to send for it.
 */
#include "screens/asset_management/object_create_screen/object_create_body.h"

#include "core_widgets/fields/models/create_text_field_model.h"
#include "core_widgets/fields/models/multi_select_field_model.h"

#include <boost/json.hpp>

namespace object_create {

namespace {

// An absent value, JSON null, "", [] and {} are empty. Numbers and booleans are not, so 0 and
// false count as values.
bool isEmpty(const ServerValue &value)
{
    if (!value || value->is_null())
        return true;
    if (value->is_string())
        return value->get_string().empty();
    if (value->is_array())
        return value->get_array().empty();
    if (value->is_object())
        return value->get_object().empty();
    return false;
}

// The text "{}" stands for a choice that has no value.
boost::json::value sent(const boost::json::value &value)
{
    if ((value.is_string() && value.get_string() == "{}") || (value.is_object() && value.get_object().empty()))
        return nullptr;
    return value;
}

const CreateTextFieldModel *numberField(const MainFieldsInterface &field)
{
    const auto *text = dynamic_cast<const CreateTextFieldModel *>(&field);
    return text && text->isNumber ? text : nullptr;
}

} // namespace

std::optional<boost::json::array> valuesOf(const MainFieldsInterface &field)
{
    const ServerValue value = field.getServerValue();
    if (const CreateTextFieldModel *number = numberField(field)) {
        // A typed number the view could not read has no value but still has its text.
        if (isEmpty(value) && number->hasText())
            return std::nullopt;
        if (value && value->is_string()) {
            bool ok = false;
            // QString reads this in the C locale: "3.5" becomes [{"value": 3.5}], while "3,5"
            // fails and makes the field unreadable. The body gets a JSON number, not the typed
            // text.
            const double read = QString::fromStdString(std::string(value->get_string())).toDouble(&ok);
            if (!ok)
                return std::nullopt;
            return boost::json::array{boost::json::object{{"value", read}}};
        }
    }
    boost::json::array values;
    if (isEmpty(value))
        return values;
    // A multiple choice gives one entry per chosen item, so the list's size can be held against
    // the cardinality later. ["a", "{}"] becomes [{"value": "a"}, {"value": null}].
    if (dynamic_cast<const MultiSelectFieldModel *>(&field)) {
        if (value->is_array()) {
            for (const boost::json::value &chosen : value->get_array())
                values.push_back(boost::json::object{{"value", sent(chosen)}});
        }
        return values;
    }
    values.push_back(boost::json::object{{"value", sent(*value)}});
    return values;
}

Sending buildBody(const QString &objectTypeId, const FieldModels &fields,
                  const QHash<QString, model::assets::ObjectSchemaAttribute> &attributes,
                  const QHash<QString, boost::json::array> &loaded, bool isEdit, const Translate &text)
{
    Sending sending;
    boost::json::array members;
    const QString attribute = text(QStringLiteral("Attribute"), QStringLiteral("Attribute"));
    const QString valuesWord = text(QStringLiteral("values"), QStringLiteral("value/s"));
    const auto tooFew = [&](const QString &label, qint64 minimum) {
        return attribute + QStringLiteral(" '") + label + QStringLiteral("'  ")
            + text(QStringLiteral("requiresAtLeast"), QStringLiteral("requires at least")) + QStringLiteral("  ")
            + QString::number(minimum) + QLatin1Char(' ') + valuesWord;
    };
    for (const FieldModelPtr &field : fields) {
        const QString label = field->getLabelText();
        const model::assets::ObjectSchemaAttribute definition = attributes.value(field->fieldId);
        const qint64 minimum = definition.minimumCardinality.value_or(0);
        const std::optional<boost::json::array> values = valuesOf(*field);
        // Nullopt has to be ruled out before the list is read. Like the checks below, this one
        // ends in continue, so a field gives at most one problem and then no body member.
        if (!values) {
            sending.problems << attribute + QStringLiteral(" '") + label + QStringLiteral("' ")
                                    + text(QStringLiteral("isNotANumber"), QStringLiteral("is not a number"));
            continue;
        }
        if (values->empty() && field->getIsRequired()) {
            sending.problems << attribute + QStringLiteral(" : ") + label + QLatin1Char(' ')
                                    + text(QStringLiteral("isRequired"), QStringLiteral("is required"));
            continue;
        }
        const qint64 chosen = qint64(values->size());
        if (dynamic_cast<const MultiSelectFieldModel *>(field.get())) {
            // An unset maximum counts as -1, no upper limit. With a minimum of 2 and a maximum of
            // 3, one choice or four give a problem, and so does none, even when the field is not
            // marked required.
            const qint64 maximum = definition.maximumCardinality.value_or(-1);
            if (maximum != -1 && chosen > maximum) {
                sending.problems << attribute + QStringLiteral(" '") + label + QStringLiteral("' ")
                                        + text(QStringLiteral("canContainMax"), QStringLiteral("can only contain max"))
                                        + QLatin1Char(' ') + QString::number(maximum) + QLatin1Char(' ') + valuesWord;
                continue;
            }
            if (chosen < minimum) {
                sending.problems << tooFew(label, minimum);
                continue;
            }
        } else if (values->empty() && minimum == 1) {
            sending.problems << tooFew(label, minimum);
            continue;
        }
        // An edit compares with the opening values entry by entry, in order. Going from [{"value":
        // "a"}] to nothing is a change and sends an empty list, whereas a create skips empty
        // fields. The contains test is needed because value() gives an empty list for an unknown
        // id, which would make an empty field look unchanged.
        const bool unchanged = isEdit ? loaded.contains(field->fieldId) && loaded.value(field->fieldId) == *values
                                      : values->empty();
        if (unchanged)
            continue;
        members.push_back(boost::json::object{{"objectTypeAttributeId", field->fieldId.toStdString()},
                                              {"objectAttributeValues", *values}});
    }
    // The body is put together even when problems were found, with the failing fields left out, so
    // a caller has to look at the problems before sending it.
    sending.body = boost::json::object{{"objectTypeId", objectTypeId.toStdString()}, {"attributes", std::move(members)}};
    return sending;
}

} // namespace object_create
