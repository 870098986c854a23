/*
 * Makes shared, ready-filled field models, so a test case states little more than an id and a
 * value. Each call builds a separate model; server values go in through setServerValue after
 * construction, while picked files are written into the model's entries.
 */
#pragma once

#include "core_widgets/fields/models/attachment_field_model.h"
#include "core_widgets/fields/models/create_text_field_model.h"
#include "core_widgets/fields/models/markdown_field_model.h"
#include "core_widgets/fields/models/select_field_model.h"

#include "fields/field_test_support.h"

#include <memory>

/// Real field models as the form builder makes them, with the value a person left in them.
namespace form_models {

inline std::shared_ptr<SelectFieldModel> select(const TestSession &session, const QString &id, ServerValue value,
                                                std::optional<FieldApiTypeEnum> source = std::nullopt, bool required = false)
{
    // The label derives from the id, so "resolution" becomes "resolution label"; tests that check
    // the names of missing required fields rely on this wording.
    FieldBasics basics = FieldBasics::labelled(id + QStringLiteral(" label"));
    // Unset by default. A source such as GetEpics is what makes PendingChanges claim the field in
    // the tests.
    basics.apiType = source;
    SelectFieldSettings settings;
    settings.isRequired = required;
    auto model = std::make_shared<SelectFieldModel>(id, basics, settings, session);
    model->setServerValue(std::move(value));
    return model;
}

inline std::shared_ptr<CreateTextFieldModel> text(const QString &id, ServerValue value, bool number = false, bool required = false)
{
    CreateTextFieldSettings settings;
    settings.isNumber = number;
    settings.isRequired = required;
    auto model = std::make_shared<CreateTextFieldModel>(id, FieldBasics::labelled(id + QStringLiteral(" label")), settings);
    model->setServerValue(std::move(value));
    return model;
}

inline std::shared_ptr<MarkdownFieldModel> markdown(const QString &id, ServerValue value, bool required = false)
{
    auto model = std::make_shared<MarkdownFieldModel>(id, id + QStringLiteral(" label"), std::nullopt, required);
    model->setServerValue(std::move(value));
    return model;
}

inline std::shared_ptr<AttachmentFieldModel> attachment(QList<PickedAttachment> files)
{
    // Id and label are fixed, so two of these in one form would share the id "attachment".
    auto model = std::make_shared<AttachmentFieldModel>(QStringLiteral("attachment"), FieldBasics::labelled(QStringLiteral("Attachment")), false);
    model->entries = std::move(files);
    return model;
}

} // namespace form_models
