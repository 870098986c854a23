#pragma once

#include "model/attachment.h"
#include "model/instance_field.h"
#include "model/issue.h"
#include "model/jira_user.h"
#include "model/service_desk/request_type.h"
#include "model/status.h"
#include "model/time_tracking.h"
#include "model/watcher.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>

/// The events of IssueDetailsScreenBloc. Their own namespace: the issue list has events of the
/// same names.
namespace issue_details {

/// Loads the issue; a refresh writes no recently viewed row.
struct LoadDetails
{
    model::IssuePtr issue;
    bool refresh = false;
};

/// Casts or withdraws the signed-in user's vote.
struct VoteFieldRequest
{
};

/// Starts or stops watching as the signed-in user.
struct UpdateWatch
{
};

/// The watcher list chosen on the watchers screen.
struct UpdateWatchers
{
    QList<model::Watcher> watchers;
};

struct UpdateAssignee
{
    model::JiraUser user;
};

/// The status after a transition made elsewhere.
struct UpdateStatus
{
    model::Status status;
};

/// The time tracking after work was logged elsewhere; none when nothing was logged.
struct UpdateLogwork
{
    std::optional<model::TimeTracking> timeTracking;
};

/// Reads the attachments again after files were added.
struct UpdateAttachment
{
};

struct UpdateAttachments
{
    QList<model::Attachment> attachments;
    model::InstanceField field;
};

struct DeleteAttachment
{
    model::Attachment attachment;
    model::InstanceField field;
};

struct DeleteIssueLink
{
    QString linkId;
    model::InstanceField field;
};

struct UpdateIssueLinkStatus
{
    QString linkId;
    model::InstanceField field;
    model::Status status;
};

struct UpdateEpicIssueLinkStatus
{
    QString issueId;
    model::InstanceField field;
    model::Status status;
};

struct UpdateParentStatus
{
    model::InstanceField field;
    model::Status status;
};

struct UpdateSubtaskStatus
{
    model::InstanceField field;
    model::Status status;
    model::IssuePtr subtask;
};

/// A fresh copy of the issue from the list beside the details.
struct UpdateIssue
{
    model::IssuePtr issue;
};

/// The comments component loaded this many comments.
struct UpdateComments
{
    int count = 0;
};

/// Comments were added where the comments component does not see them (a transition's
/// screen, a remote link's form): the badge reads the issue's comments again.
struct RecountComments
{
};

/// The request type picked for a service-desk issue.
struct UpdateCustomerRequest
{
    model::RequestType requestType;
};

using IssueDetailsScreenEvent =
    std::variant<LoadDetails, VoteFieldRequest, UpdateWatch, UpdateWatchers, UpdateAssignee, UpdateStatus,
                 UpdateLogwork, UpdateAttachment, UpdateAttachments, DeleteAttachment, DeleteIssueLink,
                 UpdateIssueLinkStatus, UpdateEpicIssueLinkStatus, UpdateParentStatus, UpdateSubtaskStatus,
                 UpdateIssue, UpdateComments, RecountComments, UpdateCustomerRequest>;

} // namespace issue_details
