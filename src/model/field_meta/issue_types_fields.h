#pragma once

#include "model/field_meta/single_issue_field.h"

#include <QList>

#include <optional>
#include <utility>

namespace model::field_meta {

/// The field metadata of one issue type exactly as received, shared with whoever handed it in:
/// Jira's per-key field object, or the whole paged answer of the per-issue-type endpoint.
class IssueTypesFields
{
public:
    JsonObjectPtr fields;

    IssueTypesFields() = default;
    explicit IssueTypesFields(JsonObjectPtr fields);

    /// One description per entry of the per-key object, in its order (the keys are not used).
    QList<SingleIssueField> toList() const;
    /// One description per element of the paged answer's "values" array.
    QList<SingleIssueField> toListV9() const;
    /// The descriptions of toList (`paged` false) or toListV9 (`paged` true) without copying the
    /// entries: each one's data points into `fields` and holds it, so the metadata must not be
    /// written while they live. Reading them copies only into the default storage.
    QList<SingleIssueField> sharedList(bool paged) const;
    /// The descriptions sharedList(`paged`) would make, made already (a check that read every
    /// entry): sharedList then hands them out. Written before the list is shared with a reader.
    void keepSharedList(bool paged, QList<SingleIssueField> described);
    /// The metadata is never written back: always an empty object.
    boost::json::object toJson() const;
    /// The text of the JSON object.
    QString toString() const;

private:
    std::optional<std::pair<bool, QList<SingleIssueField>>> m_kept;
};

using IssueTypesFieldsPtr = std::shared_ptr<IssueTypesFields>;

} // namespace model::field_meta
