#pragma once

#include "core_widgets/fields/models/picked_attachment.h"
#include "core_widgets/fields/skeletons/main_fields_interface.h"
#include "model/project_picker/issuetypes.h"
#include "model/project_picker/project_meta_data.h"
#include "model/screen_order/sorted_tabs.h"

#include <QList>
#include <QString>

#include <boost/json/array.hpp>

#include <optional>
#include <variant>

/// Back to the start: the screen then starts a new form.
struct InitCall
{
};

/// The start of a form, with the screen's arguments.
struct GetProjectsFromServer
{
    std::optional<QString> selectedIssueTypeId;
    std::optional<QString> selectedProjectId;
    std::optional<QString> linkedIssueKey;
    bool isSubTask = false;
    std::optional<QString> subTaskProjectId;
    std::optional<QString> subTaskIssueKey;
    std::optional<QString> subTaskIssueId;
    /// Files handed over by another screen.
    std::optional<QList<PickedAttachment>> attachments;
};

struct ProjectFieldTap
{
    model::project_picker::ProjectMetaData project;
};

struct SetIssueFieldItems
{
    QList<model::project_picker::Issuetypes> issueTypes;
};

struct IssueFieldTap
{
    model::project_picker::Issuetypes issueType;
};

struct UseRequestTypeFields
{
    bool useRequestTypeFields = false;
};

/// A form build ended with these fields.
struct BuildFields
{
    FieldModels fields;
    QList<model::screen_order::SortedTabs> sortedTabs;
};

/// A field changed: 0 and up in the form, -1, -2 and -3 the selectors.
struct UpdateField
{
    int index = 0;
    FieldModelPtr field;
};

struct OnCreateIssue
{
};

struct RetryUploadingFailedAttachments
{
};

/// The success dialog's "Create another".
struct CreateAnotherIssue
{
};

using CreateScreenEvent = std::variant<InitCall, GetProjectsFromServer, ProjectFieldTap, SetIssueFieldItems,
                                       IssueFieldTap, UseRequestTypeFields, BuildFields, UpdateField, OnCreateIssue,
                                       RetryUploadingFailedAttachments, CreateAnotherIssue>;
