#pragma once

#include "model/field_meta/issue_types_fields.h"

namespace model::field_meta {

/// An issue type of the create metadata with its field metadata. `id` and `fields` are changed in
/// place (see IssuetypesPtr).
class Issuetypes
{
public:
    OptString description;
    IssueTypesFieldsPtr fields;
    OptString iconUrl;
    OptString id;
    OptString name;
    OptBool subtask;

    static std::shared_ptr<Issuetypes> fromJson(const boost::json::value &json);
    /// Takes the "fields" object over without copying it.
    static std::shared_ptr<Issuetypes> fromJson(boost::json::value &&json);
    /// Writes "fields" only when there are fields, and then as an empty object.
    boost::json::object toJson() const;
    /// "issuetype: " + id + " / fields: " + the fields' text.
    QString toString() const;
};

using IssuetypesPtr = std::shared_ptr<Issuetypes>;

} // namespace model::field_meta
