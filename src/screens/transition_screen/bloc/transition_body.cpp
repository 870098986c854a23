/*
 * Turns the models of a transition form into one TransitionRequest, and a refusal from Jira into
 * text. build hands the fields in order to addField, where each value ends on one path: the
 * missing list, the comment, the pending changes, the files, the links, or an entry in fields or
 * update. The order of those checks decides the outcome, because a branch that takes the field
 * returns. body joins just fields and update, so links, files and a service-desk comment stay
 * beside it for the caller.
 */
#include "screens/transition_screen/bloc/transition_body.h"

#include "app_util/form_value_extraction.h"
#include "core_widgets/fields/functions/value_text.h"
#include "core_widgets/fields/models/attachment_field_model.h"
#include "core_widgets/fields/models/create_text_field_model.h"
#include "core_widgets/fields/models/markdown_field_model.h"
#include "screens/pending_changes/form_field_rules.h"
#include "screens/pending_changes/pending_changes.h"

namespace {

namespace json = boost::json;

// Absent, null, an empty text, map or list.
bool isBlank(const ServerValue &value)
{
    // The absent test has to come first, since the later ones dereference the value. A text of
    // spaces is not empty and counts as filled.
    if (!value || value->is_null())
        return true;
    if (const auto *text = value->if_string())
        return text->empty();
    return MainFieldsInterface::isEmptyValue(value);
}

void put(json::object &into, const QString &id, json::value value)
{
    into[id.toStdString()] = std::move(value);
}

// A choice: sent as it is, the labels as their texts, the Assets objects as a list.
void addChoice(TransitionRequest &request, const MainFieldsInterface &field, const json::value &value)
{
    // A single Assets object {...} goes out as [{...}], an array goes out unchanged, and an empty
    // array adds no entry.
    if (form_field_rules::isAssetsSource(field)) {
        if (const auto *list = value.if_array()) {
            if (!list->empty())
                put(request.fields, field.fieldId, *list);
        } else {
            put(request.fields, field.fieldId, json::array{value});
        }
        return;
    }
    // [{"label": "a"}, "b"] becomes ["a", "b"]; an object without a "label" key is passed on
    // whole.
    if (field.fieldType == FieldType::LabelField && value.is_array()) {
        json::array labels;
        for (const json::value &entry : value.as_array()) {
            const auto *label = entry.is_object() ? entry.as_object().if_contains("label") : nullptr;
            labels.push_back(label ? *label : entry);
        }
        put(request.fields, field.fieldId, std::move(labels));
        return;
    }
    put(request.fields, field.fieldId, value);
}

void addLinks(TransitionRequest &request, const json::value &value)
{
    const auto *object = value.if_object();
    const auto *issues = object ? object->if_contains("issues") : nullptr;
    if (!issues || !issues->is_array())
        return;
    json::object linkType;
    // Just these two keys are copied from the value, and one that is absent stays out of the link
    // type.
    for (const char *key : {"id", "inward"}) {
        if (const auto *entry = object->if_contains(key))
            linkType[key] = *entry;
    }
    const QString issueKey = ValueText::textOf(object->if_contains("issueKey"));
    // Two entries in "issues" give two links that share the link type and issueKey.
    for (const json::value &other : issues->as_array())
        request.links.append(PendingLink{linkType, ValueText::textOf(other), issueKey});
}

json::value textValue(const CreateTextFieldModel &text, const json::value &value)
{
    FormFieldValue entry;
    entry.kind = FormFieldValue::Kind::text;
    entry.fieldId = text.fieldId;
    entry.serverValue = value;
    entry.isNumber = text.isNumber;
    entry.isFloat = text.isFloat;
    return FormValueExtraction::getOtherSeverValueData(entry);
}

} // namespace

// Both keys are present even when nothing was added: {"fields": {}, "update": {}}.
json::object TransitionRequest::body() const
{
    return {{"fields", fields}, {"update", update}};
}

namespace transition_body {

void addField(TransitionRequest &request, const FieldModelPtr &model, PendingChanges &pending, const Context &context)
{
    if (!model)
        return;
    const MainFieldsInterface &field = *model;
    const ServerValue value = field.getServerValue();
    // isBlank is true for an absent value, so the placeholder test dereferences only a present
    // one. Each later *value relies on blank being false in the same way.
    const bool blank = isBlank(value) || form_field_rules::isSelectPlaceholder(*value);
    const auto *attachment = dynamic_cast<const AttachmentFieldModel *>(&field);
    // Files are counted from the entries, so a required attachment field that has some passes even
    // when its server value is blank.
    const bool hasFiles = attachment && !attachment->entries.isEmpty();
    // Runs before pending.consider, so a required field left empty is named here and never reaches
    // the pending changes.
    if (field.getIsRequired() && blank && !hasFiles) {
        request.missingRequired << field.getLabelText();
        return;
    }
    if (field.fieldId == u"comment") {
        if (blank)
            return;
        const QString text = ValueText::textOf(*value);
        const auto *markdown = dynamic_cast<const MarkdownFieldModel *>(&field);
        const bool internal = markdown && markdown->isInternalNote;
        // The service-desk comment leaves here as typed, before the signature is appended.
        if (context.isServiceDesk) {
            request.serviceDeskComment = text;
            request.serviceDeskCommentInternal = internal;
            return;
        }
        const QString body = text + QStringLiteral(" \n \n ") + context.signature;
        const json::object property{{"key", "sd.public.comment"}, {"value", {{"internal", internal}}}};
        request.update["comment"] =
            json::array{json::object{{"add", {{"body", body.toStdString()}, {"properties", json::array{property}}}}}};
        return;
    }
    // Blank fields are offered too, so pending can see one the user emptied. When it answers true,
    // the field adds nothing to this request.
    if (pending.consider(field))
        return;
    if (attachment) {
        // The static cast is sound because the dynamic_cast above succeeded. The shared pointer
        // keeps the model alive after the form lets go of it.
        if (hasFiles)
            request.attachmentField = std::static_pointer_cast<AttachmentFieldModel>(model);
        return;
    }
    // Handled ahead of the clearing rule below, so an emptied link field sends no null.
    if (field.fieldType == FieldType::LinkedIssues) {
        if (!blank)
            addLinks(request, *value);
        return;
    }
    // A field the user emptied is cleared on the issue; one left empty is not touched.
    if (blank) {
        if (field.isUpdated)
            put(request.fields, field.fieldId, nullptr);
        return;
    }
    if (field.fieldId == u"timetracking") {
        request.update["timetracking"] = json::array{json::object{{"edit", *value}}};
        return;
    }
    if (form_field_rules::isChoiceField(field)) {
        addChoice(request, field, *value);
        return;
    }
    if (const auto *text = dynamic_cast<const CreateTextFieldModel *>(&field)) {
        put(request.fields, field.fieldId, textValue(*text, *value));
        return;
    }
    put(request.fields, field.fieldId, *value);
}

TransitionRequest build(const FieldModels &fields, PendingChanges &pending, const Context &context)
{
    TransitionRequest request;
    // A missing field does not stop the loop, so missingRequired ends up naming all of them. For
    // the same reason pending may already hold changes when the request cannot be sent.
    for (const FieldModelPtr &field : fields)
        addField(request, field, pending, context);
    return request;
}

QString errorMessage(const json::value &answer)
{
    const auto *object = answer.if_object();
    if (!object)
        return QString();
    QString message;
    if (const auto *messages = object->if_contains("errorMessages"); messages && messages->is_array()) {
        QStringList texts;
        for (const json::value &entry : messages->as_array())
            texts << ValueText::textOf(entry);
        message = texts.join(QStringLiteral(" , "));
    }
    if (const auto *errors = object->if_contains("errors"); errors && errors->is_object()) {
        // The keys, which name the fields, are dropped and nothing separates the texts:
        // errorMessages ["A", "B"] with errors {"x": "C"} gives "A , BC".
        for (const auto &entry : errors->as_object())
            message += ValueText::textOf(entry.value());
    }
    return message;
}

} // namespace transition_body
