/*
 * Joins a link type model and an issues model into one field, which starts with an empty map as
 * its own server value.
 */
#include "core_widgets/fields/models/linked_issue_field_model.h"

LinkedIssueFieldModel::LinkedIssueFieldModel(std::optional<QString> preset_, QString fieldId,
                                             std::shared_ptr<SelectFieldModel> linkType,
                                             std::shared_ptr<MultiSelectFieldModel> issues)
    : MainFieldsInterface(std::move(fieldId), FieldBasics{}, FieldType::LinkedIssues, emptyMap())
    , preset(std::move(preset_))
    , linkTypeModel(std::move(linkType))
    , issuesModel(std::move(issues))
{
}

std::optional<RowPart> LinkedIssueFieldModel::getMiddleWidget()
{
    // The text is fixed and marked as a hint, so this part of the row reads the same whatever the
    // two inner models hold.
    return RowPart{RowPart::Kind::Text, QStringLiteral("Select a value"), QString(), true};
}

std::optional<RowPart> LinkedIssueFieldModel::getTrailingWidget()
{
    return RowPart{RowPart::Kind::Chevron, {}, {}, false};
}
