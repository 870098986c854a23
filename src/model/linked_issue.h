#pragma once

#include "model/fields.h"

namespace model {

/// The other issue of a link in the short form Jira embeds; base of InwardIssue and OutwardIssue.
struct LinkedIssue
{
    OptString id;
    OptString key;
    OptString self;
    /// Always read, so an absent "fields" gives an empty raw map and no typed member.
    FieldsPtr fields;

    /// Writes "id", "key", "fields" (summary, status, priority, issue type), "self".
    boost::json::object toJson() const;

protected:
    void read(const boost::json::value &json, const char *record);
};

} // namespace model
