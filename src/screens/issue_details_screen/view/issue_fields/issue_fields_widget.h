#pragma once

#include "model/instance_field.h"
#include "model/issue.h"
#include "model/issues_details_response.h"
#include "screens/issue_details_screen/view/issue_fields/issue_field_type.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

/// Where a field's view is drawn: the brand and the account's deployment decide some views.
struct FieldViewContext
{
    /// The brand configuration's key ("torvale" hides some fields).
    QString brandKey;
    bool isCloud = false;
};

/// The view a field gets: a QML view's name and what it is handed, in order ("issue", "field",
/// "isIssueList", "loading", "properties", "forms", "cloudId"). An empty name takes no room.
struct FieldView
{
    QString name;
    QStringList arguments;
    /// The one-line card form (false where a view always shows its full form).
    bool isIssueList = false;
    /// The details component is updating this field.
    bool loading = false;

    bool hidden() const { return name.isEmpty(); }
    bool operator==(const FieldView &) const = default;
};

/// One field of the details screen with its kind and issue; builds the field's view.
struct IssueFieldsWidget
{
    IssueFieldType kind = IssueFieldType::string;
    model::InstanceField field;
    model::IssuePtr issue;
    /// The details answer; only entries made by a load carry it.
    std::shared_ptr<const model::IssuesDetailsResponse> details;

    struct Options
    {
        std::optional<QString> cloudId;
        /// The field under update; its view shows progress.
        std::optional<model::InstanceField> fieldLoading;
        bool isIssueList = false;
    };

    FieldView createField(const FieldViewContext &context, const Options &options) const;

    /// Entries compare by what their views draw: the kind, the field's id, name, position and
    /// values, and the issue record they share.
    bool operator==(const IssueFieldsWidget &other) const;
};
