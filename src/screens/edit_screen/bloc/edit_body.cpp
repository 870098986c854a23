/*
 * Turns a form's field models into an edit request by comparing them with a snapshot of the values
 * first shown. build passes each model to addField, which sends it down one road: pending changes,
 * attachments, links, the "update" object or the "fields" object. The order of those tests
 * matters, since the first road that matches ends the field's handling. descriptionOnly skips the
 * comparison and sends one text.
 */
#include "screens/edit_screen/bloc/edit_body.h"

#include "app_util/form_value_extraction.h"
#include "core_widgets/fields/functions/value_text.h"
#include "core_widgets/fields/models/attachment_field_model.h"
#include "core_widgets/fields/models/create_text_field_model.h"
#include "core_widgets/fields/models/markdown_field_model.h"
#include "screens/pending_changes/form_field_rules.h"
#include "screens/pending_changes/pending_changes.h"

namespace {

namespace json = boost::json;

void store(json::object &into, const QString &id, json::value value)
{
    into[id.toStdString()] = std::move(value);
}

void addEditChoice(EditRequest &request, const MainFieldsInterface &field, const ServerValue &value)
{
    // The code below dereferences value, so an absent one has to end here; null is what clears the
    // choice on the issue.
    if (MainFieldsInterface::isEmptyValue(value)) {
        store(request.fields, field.fieldId, nullptr);
        return;
    }
    if (!form_field_rules::isAssetsSource(field)) {
        store(request.fields, field.fieldId, *value);
        return;
    }
    if (const auto *list = value->if_array()) {
        // An empty list leaves the field out of the request instead of clearing it.
        if (!list->empty())
            store(request.fields, field.fieldId, *list);
        return;
    }
    // An Assets field is sent as a list even for one pick: a single object X becomes [X].
    store(request.fields, field.fieldId, json::array{*value});
}

void addNewLinks(EditRequest &request, const ServerValue &value)
{
    const auto *object = value ? value->if_object() : nullptr;
    const auto *issues = object ? object->if_contains("issues") : nullptr;
    if (!issues || !issues->is_array())
        return;
    json::object linkType;
    for (const char *key : {"id", "inward"}) {
        if (const auto *entry = object->if_contains(key))
            linkType[key] = *entry;
    }
    const json::value issueKey = object->contains("issueKey") ? object->at("issueKey") : json::value("");
    // One link per picked issue, all with the same type and own key: issues A-2 and A-3 give two
    // entries that differ only in otherIssueKey.
    for (const json::value &other : issues->as_array())
        request.links.append(json::object{{"linkType", linkType}, {"otherIssueKey", other}, {"issueKey", issueKey}});
}

} // namespace

json::object EditRequest::body() const
{
    return {{"fields", fields}, {"update", update}};
}

namespace edit_body {

Snapshot snapshotOf(const FieldModels &fields)
{
    Snapshot shown;
    for (const FieldModelPtr &field : fields) {
        // When an id occurs twice, the first model's value is the one kept.
        if (field && !shown.contains(field->fieldId))
            shown.insert(field->fieldId, field->getServerValue());
    }
    return shown;
}

bool isChanged(const MainFieldsInterface &field, const Snapshot &shown)
{
    // The flag wins over the comparison, so a field edited and then set back to its first value
    // still counts as changed.
    if (field.isUpdated)
        return true;
    const auto found = shown.constFind(field.fieldId);
    // A field the form did not show at first was added by the person.
    return found == shown.cend() || *found != field.getServerValue();
}

void addField(EditRequest &request, const FieldModelPtr &model, const Snapshot &shown, PendingChanges &pending)
{
    if (!model)
        return;
    const MainFieldsInterface &field = *model;
    // Asked before the change test, so a field that pending takes never reaches the request,
    // changed or not.
    if (pending.consider(field))
        return;
    const ServerValue value = field.getServerValue();
    // There is no change test for files: having entries is enough. The request shares ownership of
    // the model, so it lives through the later upload.
    if (const auto attachment = std::dynamic_pointer_cast<AttachmentFieldModel>(model)) {
        if (!attachment->entries.isEmpty())
            request.attachmentField = attachment;
        return;
    }
    // This branch returns in every case, which keeps links out of "fields"; followUps sends them
    // after the edit.
    if (field.fieldId == u"issuelinks" || field.fieldType == FieldType::LinkedIssues) {
        if (isChanged(field, shown) && !MainFieldsInterface::isEmptyValue(value))
            addNewLinks(request, value);
        return;
    }
    // A select still on its placeholder counts as not filled in, even if it was touched.
    if (!isChanged(field, shown) || (value && form_field_rules::isSelectPlaceholder(*value)))
        return;
    if (field.fieldId == u"timetracking") {
        // Goes under "update" as an operation, giving {"timetracking": [{"edit": value}]}; without
        // a value nothing is sent.
        if (value)
            request.update["timetracking"] = json::array{json::object{{"edit", *value}}};
        return;
    }
    if (form_field_rules::isChoiceField(field)) {
        addEditChoice(request, field, value);
        return;
    }
    if (const auto *text = dynamic_cast<const CreateTextFieldModel *>(&field)) {
        const bool empty = !value || value->is_null() || (value->is_string() && value->as_string().empty());
        if (empty) {
            // Only plain text can be emptied this way; number and float fields are left out and
            // keep their value on the issue.
            if (!text->isNumber && !text->isFloat)
                store(request.fields, field.fieldId, "");
            return;
        }
        FormFieldValue entry;
        entry.kind = FormFieldValue::Kind::text;
        entry.fieldId = field.fieldId;
        entry.serverValue = *value;
        entry.isNumber = text->isNumber;
        entry.isFloat = text->isFloat;
        store(request.fields, field.fieldId, FormValueExtraction::getOtherSeverValueData(entry));
        return;
    }
    if (dynamic_cast<const MarkdownFieldModel *>(&field)) {
        // A rich text that reads "null" was never filled in.
        if (value && ValueText::textOf(*value) != u"null")
            store(request.fields, field.fieldId, *value);
        return;
    }
    store(request.fields, field.fieldId, value ? *value : json::value(nullptr));
}

// Also alters pending through addField, so callers that may need the old state pass a copy.
EditRequest build(const FieldModels &fields, const Snapshot &shown, PendingChanges &pending)
{
    EditRequest request;
    for (const FieldModelPtr &field : fields)
        addField(request, field, shown, pending);
    return request;
}

EditRequest descriptionOnly(const FieldModels &fields, const QString &newDescription)
{
    EditRequest request;
    // Without a description field the request comes back empty.
    for (const FieldModelPtr &field : fields) {
        if (field && field->fieldId == u"description") {
            store(request.fields, field->fieldId, json::value(newDescription.toStdString()));
            break;
        }
    }
    return request;
}

// With three fields, 0 to 2 replace a model, 3 appends, and -1 or 4 changes nothing.
bool place(FieldModels &fields, int index, FieldModelPtr field)
{
    if (index < 0 || index > int(fields.size()))
        return false;
    if (index == int(fields.size()))
        fields.push_back(std::move(field));
    else
        fields[std::size_t(index)] = std::move(field);
    return true;
}

} // namespace edit_body
