#pragma once

#include "model/json_types.h"

namespace model::advanced_search {

/// An extra search field the user added, as it is stored for the account.
struct SaveFieldModel
{
    /// The field's display name.
    OptString fieldName;
    OptString cfid;
    /// The field's first value type.
    OptString type;
    /// "true" when the site offers value suggestions.
    OptString autoComplete;
    /// The field's JQL name.
    OptString value;

    static SaveFieldModel fromJson(const boost::json::value &json);
    boost::json::object toJson() const;

    bool operator==(const SaveFieldModel &) const = default;
};

} // namespace model::advanced_search
