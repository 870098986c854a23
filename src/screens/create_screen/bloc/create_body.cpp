/*
 * Turns a form's fields into the JSON body of a create call and words the errors around it.
 * FormField::of first flattens a field model into plain data; build then maps each field through
 * mapField into one values map and afterwards asks isMissing about the required ones. Attachments
 * and linked issues bypass the body and come back beside it in Built. Nothing is kept between
 * calls, so the result depends on the arguments alone.
 */
#include "screens/create_screen/bloc/create_body.h"

#include "app_util/form_value_extraction.h"
#include "core_widgets/fields/models/attachment_field_model.h"
#include "core_widgets/fields/models/create_text_field_model.h"
#include "core_widgets/fields/models/markdown_field_model.h"

#include <boost/json.hpp>

#include <algorithm>
#include <cmath>

namespace CreateBody {

namespace {

namespace json = boost::json;

const QString raiseOnBehalfOf = QStringLiteral("raiseOnBehalfOf");

// The values a form leaves out: nothing, the empty map and the picker's placeholder.
bool isPlaceholder(const json::value &value)
{
    // Only maps are judged here; null falls through to false, which is why isCleared tests for it
    // itself.
    if (const auto *object = value.if_object()) {
        if (object->empty())
            return true;
        // The map must hold this one entry: {"value": "Select a Value"} is a placeholder, while
        // the same text next to an "id" counts as a real choice.
        const auto *shown = object->if_contains("value");
        return object->size() == 1 && shown && shown->is_string() && shown->get_string() == "Select a Value";
    }
    return false;
}

// A value the person emptied: nothing, an empty text, or a list of such
// (the columns of a cleared multi-column field). A new issue leaves it out.
bool isCleared(const json::value &value)
{
    if (value.is_null() || isPlaceholder(value))
        return true;
    if (const auto *text = value.if_string())
        return text->empty();
    // An empty list is cleared too, since all_of holds for no entries. ["", null] is cleared, but
    // ["", "a"] is kept whole, its empty entry included.
    if (const auto *list = value.if_array())
        return std::all_of(list->begin(), list->end(), [](const json::value &entry) { return isCleared(entry); });
    return false;
}

std::string keyOf(const QString &id)
{
    return id.toStdString();
}

// A filled required field: a number counts unless it is NaN; texts, lists and maps when not empty.
bool isFilled(const json::value *value)
{
    if (!value || value->is_null())
        return false;
    // Whole numbers and booleans skip this test and reach the last return, so 0 and false count as
    // filled.
    if (value->is_double())
        return !std::isnan(value->get_double());
    if (const auto *text = value->if_string())
        return !text->empty();
    if (const auto *list = value->if_array())
        return !list->empty();
    if (const auto *object = value->if_object())
        return !object->empty();
    return true;
}

// Reduces a picked user to one identifier, the name before the account id. {"name": null,
// "accountId": "7"} gives "7"; a map with neither gives null, which isFilled later counts as
// empty.
json::value onBehalfOf(const json::value &value)
{
    if (const auto *user = value.if_object()) {
        if (const auto *name = user->if_contains("name"); name && !name->is_null())
            return *name;
        if (const auto *id = user->if_contains("accountId"))
            return *id;
        return nullptr;
    }
    return value;
}

// Unwraps each entry to its label and keeps any other entry as it is: [{"label": "a"}, "b"]
// becomes ["a", "b"].
json::value labelsOf(const json::array &entries)
{
    json::array labels;
    for (const json::value &entry : entries) {
        const auto *object = entry.if_object();
        const auto *label = object ? object->if_contains("label") : nullptr;
        labels.push_back(label ? *label : entry);
    }
    return labels;
}

// Writes one field to its destination. The branches are ordered: each returns, so a later one sees
// just what the earlier ones let through.
void mapField(const FormField &field, int index, bool requestMode, json::object &fields, Built &built)
{
    // A request carries this value at the top level of the body, not among its field values. For
    // an issue the field goes on below like any other.
    if (field.fieldId == raiseOnBehalfOf && requestMode) {
        if (field.value && !field.value->is_null())
            built.body[keyOf(raiseOnBehalfOf)] = onBehalfOf(*field.value);
        return;
    }
    if (field.kind == FormField::Kind::Attachment) {
        if (field.hasItems)
            built.attachmentIndex = index;
        return;
    }
    if (field.kind == FormField::Kind::LinkedIssues) {
        if (field.value && !MainFieldsInterface::isEmptyValue(field.value))
            built.linkedIssues = *field.value;
        return;
    }
    // Leaving here writes nothing, so a value the frame already held under this id stays; a filled
    // field overwrites it.
    if (!field.value || isCleared(*field.value))
        return;
    const json::value &value = *field.value;
    const std::string key = keyOf(field.fieldId);
    if (field.kind == FormField::Kind::RichText) {
        fields[key] = value;
        return;
    }
    if (field.kind == FormField::Kind::Other) {
        FormFieldValue extracted;
        extracted.kind = FormFieldValue::Kind::text;
        extracted.fieldId = field.fieldId;
        extracted.serverValue = value;
        // The flags travel with the raw value because FormField::of sets them for
        // CreateTextFieldModel alone; other models pass false.
        extracted.isNumber = field.isNumber;
        extracted.isFloat = field.isFloat;
        fields[key] = FormValueExtraction::getOtherSeverValueData(extracted);
        return;
    }
    const bool assets = field.apiType == FieldApiTypeEnum::GetInsightDefaults
                        || field.apiType == FieldApiTypeEnum::GetInsightCloud;
    // Tested after RichText and Other, so it applies to Select and Label fields, and before Label,
    // so the API type wins there. A single value x is sent as [x].
    if (assets) {
        fields[key] = value.is_array() ? value : json::value(json::array{value});
        return;
    }
    if (field.kind == FormField::Kind::Label) {
        if (const auto *entries = value.if_array())
            fields[key] = labelsOf(*entries);
        return;
    }
    fields[key] = value;
}

// Looks at the mapped output instead of the field's own value, so a value supplied by the frame
// satisfies a required field. An issue never reports raiseOnBehalfOf as missing.
bool isMissing(const FormField &field, bool requestMode, const json::object &fields, const json::object &body)
{
    if (field.fieldId == raiseOnBehalfOf)
        return requestMode && !isFilled(body.if_contains(keyOf(raiseOnBehalfOf)));
    return !isFilled(fields.if_contains(keyOf(field.fieldId)));
}

} // namespace

FormField FormField::of(const MainFieldsInterface &model)
{
    FormField field;
    field.fieldId = model.fieldId;
    field.label = model.getLabelText();
    field.required = model.getIsRequired();
    field.apiType = model.apiType;
    field.value = model.getServerValue();
    // The model's class is tested before its fieldType, so an attachment or markdown model gets
    // its kind whatever type it declares. A model that matches no branch stays Other.
    if (const auto *attachment = dynamic_cast<const AttachmentFieldModel *>(&model)) {
        field.kind = Kind::Attachment;
        field.hasItems = !attachment->entries.isEmpty();
    } else if (dynamic_cast<const MarkdownFieldModel *>(&model)) {
        field.kind = Kind::RichText;
    } else if (model.fieldType == FieldType::LinkedIssues) {
        field.kind = Kind::LinkedIssues;
    } else if (model.fieldType == FieldType::LabelField) {
        field.kind = Kind::Label;
    } else if (model.fieldType == FieldType::SelectField || model.fieldType == FieldType::CascadeField
               || model.fieldType == FieldType::MultiSelectField) {
        field.kind = Kind::Select;
    }
    if (const auto *text = dynamic_cast<const CreateTextFieldModel *>(&model)) {
        field.isNumber = text->isNumber;
        field.isFloat = text->isFloat;
    }
    return field;
}

Built build(json::object frame, const QList<FormField> &fields, bool requestMode)
{
    Built built;
    json::object values;
    // The frame's own entries become the starting values. They must be moved out before the erase,
    // which destroys what the pointer refers to; without the erase a request would still carry a
    // "fields" entry.
    if (auto *given = frame.if_contains("fields"); given && given->is_object())
        values = std::move(given->get_object());
    frame.erase("fields");
    built.body = std::move(frame);
    for (int i = 0; i < fields.size(); ++i)
        mapField(fields[i], i, requestMode, values, built);
    // A second pass, because isMissing needs the finished values: where two fields share an id,
    // the later one may fill it.
    for (int i = 0; i < fields.size(); ++i) {
        if (fields[i].required && isMissing(fields[i], requestMode, values, built.body))
            built.missing << i;
    }
    if (requestMode) {
        built.body["requestFieldValues"] = std::move(values);
    } else {
        built.body["fields"] = std::move(values);
        // An "update" the frame brought along is kept; the empty map is only the fallback.
        if (!built.body.contains("update"))
            built.body["update"] = json::object();
    }
    return built;
}

// Expects at least one label: an empty list still produces the plural sentence, with no name in
// it.
QString requiredMessage(const QList<QString> &labels)
{
    if (labels.size() == 1)
        return QStringLiteral("Field : ") + labels.first() + QStringLiteral(" is required");
    return QStringLiteral("Fields : ") + labels.join(QStringLiteral(", ")) + QStringLiteral(" are required");
}

QString namedErrors(QString text, const QList<FormField> &fields)
{
    const QString separator = QStringLiteral(" : ");
    for (const FormField &field : fields) {
        // An empty id would leave " : " as the search text and match unrelated separators; an
        // empty label would wipe out the id without naming the field.
        if (field.fieldId.isEmpty() || field.label.isEmpty())
            continue;
        // An id is replaced only at the start of the text or after ", ", and only with " : "
        // behind it, so the same word inside a message stays. With the label Title, "summary : bad
        // summary" becomes "Title : bad summary".
        const QString entry = field.fieldId + separator;
        if (text.startsWith(entry))
            text.replace(0, entry.size(), field.label + separator);
        text.replace(QStringLiteral(", ") + entry, QStringLiteral(", ") + field.label + separator);
    }
    return text;
}

QString recentItemName(const QString &summary)
{
    // Lengths between 91 and 100 pass uncut: 100 characters stay 100, while 101 become 90. QString
    // counts UTF-16 units.
    return summary.size() > 100 ? summary.left(90) : summary;
}

} // namespace CreateBody
