#pragma once

#include "model/json_types.h"

namespace model {

/// A file attached to a form answer; value-equal on all its fields.
struct JiraAttachedFormAttachment
{
    /// Numbers are taken by their whole part; anything else gives none.
    OptInt attachmentId;
    OptInt creationDate;
    OptString id;
    OptString name;
    /// Bytes.
    OptInt size;
    OptString type;

    static JiraAttachedFormAttachment fromJson(const boost::json::value &json);
    bool operator==(const JiraAttachedFormAttachment &other) const = default;
};

} // namespace model
