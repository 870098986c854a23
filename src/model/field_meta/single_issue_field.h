#pragma once

#include "model/json_types.h"

#include <boost/json/array.hpp>

#include <span>

namespace model::field_meta {

/// One field description of create, edit or transition metadata, made from one entry.
class SingleIssueField
{
public:
    /// The values a select-like field offers: the entry's own array, read in place (a form reads
    /// them into its model once), valid while `data` is held.
    std::span<const boost::json::value> allowedValues;
    /// URL that searches values of the field.
    OptString autoCompleteUrl;
    /// The whole entry; other keys ("key", "operations", "validValues", ...) are read from it.
    JsonObjectPtr data;
    boost::json::value defaultValue;
    /// Empty for entries that name the field only by their key.
    OptString fieldId;
    OptBool hasDefaultValue;
    OptBool required;
    /// The schema's "system", else its "custom": what the form builder switches on.
    OptString schemaKey;
    /// The schema's "type" ("string", "array", "user", ...).
    OptString type;
    /// The label shown on the form.
    OptString name;
    /// HTML of the field's editor on Jira's own screen; filled by the form builder.
    OptString editHtml;

    /// Fails with ReadError when a value has the wrong type.
    explicit SingleIssueField(JsonObjectPtr entry);

    /// The entry's "schema" object, else its "jiraSchema" object (service-desk request type
    /// fields), else null. Read in place, like the other keys: valid while `data` is held.
    const boost::json::value &schema() const;
    /// The entry's "issuetypes", else null; read in place.
    const boost::json::value &issuetypes() const;

    /// The same field offering these values instead.
    SingleIssueField offering(boost::json::array values) const;

    /// "FieldLabel : " + name + " data: " + the entry's text + " ".
    QString toString() const;
};

} // namespace model::field_meta
