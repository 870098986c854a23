#pragma once

#include "model/field_meta/single_issue_field.h"

#include <QCoroTask>

#include <memory>

class FieldSession;
class IssueLinksApiCalls;
class MultiSelectFieldModel;
class SelectFieldModel;

/// The two parts of the linked-issues field: the link direction, started on
/// the site's first one, and the issues to link, started from the field's
/// default keys.
class LinkedIssueIntegration
{
public:
    LinkedIssueIntegration(model::field_meta::SingleIssueField field, const FieldSession &session,
                           IssueLinksApiCalls &issueLinks);

    /// Fetches the link directions, then builds both parts.
    QCoro::Task<> buildFields();

    std::shared_ptr<SelectFieldModel> linkTypeModel;
    std::shared_ptr<MultiSelectFieldModel> issuesModel;

private:
    QCoro::Task<> buildIssueLinksField();
    void buildIssueField();

    model::field_meta::SingleIssueField m_field;
    const FieldSession &m_session;
    IssueLinksApiCalls &m_issueLinks;
};
