#pragma once

#include "core_widgets/fields/models/multi_select_field_model.h"
#include "core_widgets/fields/models/select_field_model.h"

/// The link type and the issues of a new issue's links.
class LinkedIssueFieldModel : public MainFieldsInterface
{
public:
    LinkedIssueFieldModel(std::optional<QString> preset, QString fieldId,
                          std::shared_ptr<SelectFieldModel> linkTypeModel,
                          std::shared_ptr<MultiSelectFieldModel> issuesModel);

    /// The key of the issue the create form was opened for.
    std::optional<QString> preset;
    /// The issue the edit or transition form links from; empty on the create form.
    QString issueKey;
    std::shared_ptr<SelectFieldModel> linkTypeModel;
    std::shared_ptr<MultiSelectFieldModel> issuesModel;

    void clearValue() override { m_serverValue = emptyMap(); }
    bool getIsRequired() const override { return false; }
    std::optional<RowPart> getMiddleWidget() override;
    std::optional<RowPart> getTrailingWidget() override;
};
