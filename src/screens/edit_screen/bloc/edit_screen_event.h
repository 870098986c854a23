#pragma once

#include "core_widgets/fields/skeletons/main_fields_interface.h"
#include "model/issues_details_response.h"
#include "model/screen_order/sorted_tabs.h"
#include "screens/edit_screen/bloc/edit_body.h"
#include "screens/pending_changes/pending_changes.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

/// The edit component's events; the names are the component's own, apart from their namesakes elsewhere.
namespace edit_events {

/// Starts the edit of one issue; without details the issue is read.
struct InitCall
{
    QString issueKey;
    std::optional<model::IssuesDetailsResponse> issueDetails;
    std::optional<QString> issueTypeId;
    std::optional<QString> projectId;
};

/// Loads the form; with `newDescription` the AI road saves it once built.
struct LoadIssueDetails
{
    QString issueKey;
    std::optional<model::IssuesDetailsResponse> issueDetails;
    std::optional<QString> newDescription;
    std::function<void()> onSaved;
};

/// The form builder's models for the load of `generation`.
struct BuildEditFields
{
    FieldModels fields;
    QList<model::screen_order::SortedTabs> tabs;
    quint64 generation = 0;
};

/// A field view changed the model at `index` (the count appends it).
struct UpdateEditField
{
    int index = 0;
    FieldModelPtr field;
};

/// The Save button (nothing given), or the AI chat (the issue and its new description).
struct BuildEditJson
{
    std::optional<QString> newDescription;
    std::optional<model::IssuesDetailsResponse> issueDetails;
    std::function<void()> onSaved;
};

/// Sends the built request.
struct EditIssue
{
    QString issueKey;
    QString issueId;
    EditRequest request;
    /// The epic, sprint and request type to send after the edit.
    PendingChanges pending;
    std::function<void()> onSaved;
};

} // namespace edit_events

using EditScreenEvent = std::variant<edit_events::InitCall, edit_events::LoadIssueDetails, edit_events::BuildEditFields,
                                     edit_events::UpdateEditField, edit_events::BuildEditJson, edit_events::EditIssue>;
