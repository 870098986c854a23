#pragma once

#include "model/instance_field.h"
#include "model/issue.h"
#include "model/issues_details_response.h"
#include "model/jira_form/jira_attached_form_details.h"
#include "screens/issue_details_screen/view/issue_fields/issue_fields_widget.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <variant>

namespace issue_details {

/// The first state, and the state at the start of every load.
struct IssueDetailsScreenLoading
{
    bool operator==(const IssueDetailsScreenLoading &) const = default;
};

/// The issue could not be read; the screen offers to load it again.
struct IssueDetailsFailed
{
    model::IssuePtr issue;
    QString errorMessage;
    int statusCode = 500;
    bool operator==(const IssueDetailsFailed &) const = default;
};

/// The loaded issue. Every member the screen draws takes part in equality, so an update
/// that only changes the overlay, the message or the issue still reaches the screen.
struct IssueDetailsLoaded
{
    /// The field views in display order.
    QList<IssueFieldsWidget> fieldViews;
    int commentsCount = 0;
    /// The field whose update is under way.
    std::optional<model::InstanceField> fieldLoading;
    model::IssuePtr issue;
    std::shared_ptr<const model::IssuesDetailsResponse> issueDetailResponse;
    /// Ends a successful update: a list beside the details takes the issue.
    bool updateIssueList = false;
    /// Shown once as a toast.
    std::optional<QString> errorMessage;
    /// An update is in flight over the whole list.
    bool isLoading = false;
    bool showAiTip = false;
    bool isServiceDesk = false;
    std::optional<QString> cloudId;
    /// The attached forms with their designs and answers (the forms view's value).
    QList<model::JiraAttachedFormDetails> attachedFormDetails;

    bool operator==(const IssueDetailsLoaded &other) const;
};

using IssueDetailsState = std::variant<IssueDetailsScreenLoading, IssueDetailsFailed, IssueDetailsLoaded>;

} // namespace issue_details
